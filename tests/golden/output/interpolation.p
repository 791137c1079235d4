C:$PET=cat
C:#N=0-7
C:#LEAST=0-2147483647-1
C:$PET,=dog
C:$A#B=mixed
C:#N$=5
C:$=dollar
C:$V=a$b #c 50%
C:$W=C:\dir\%d
T:My $PET , my friend
T:My $PET, my friend
T:$PET
T:x$PET y
T:$A#B and #N$
T:#N items, #LEAST at least
T:#N	tab after a number
T:$PET	tab after a string
T:	  leading blanks dropped, trailing kept  
T:50% off %s %d %n \n \\ \t %%
T:value: $V end
T:path $W end
T:costs $ 5
