/* String building and printed lines with variables, 200000 passes */
name='Ada '
topic='fractions '
i=0
lp:
i=i+1
greet='Hello '||name||' , '
line=greet||' today we study '||topic||' again '
say 'Step '||i||' : '||line||' (score '||i||' )'
if i<200000 then signal lp
say 'done '||i
