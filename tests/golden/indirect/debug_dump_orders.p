*START
A:$PET
A:#N
A: AGE
C:$E=
*  two words 
D:LV
D: vl 
D:L V
D:Labels
D:V
D:
D:xyz
D(1=2):L
*start
