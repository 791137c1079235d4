/* Subroutine calls: two nested calls and their returns per pass */
i=0
t=0
lp:
i=i+1
call add
if i<200000 then signal lp
say t
exit
add:
t=(t+i)//1000003
call scale
return
scale:
t=(t*3)//1000003
return
