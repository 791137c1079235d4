G:#R 5
T:R is #R
G:#Z
T:Z is #Z
G:#S 7 0
T:S is #S
G:#M 7 -1
T:M is #M
C:#BASE=0-3
C:#NONE=0-1
G:#V #BASE #NONE
T:V is #V
g: #lower  42   0  
T:lower is #LOWER
