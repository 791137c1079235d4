C:#I=0
C:#DIFF=0
*PAIR
G:#A 1 6
G:#B 1 6
C(#A<>#B):#DIFF=#DIFF+1
C:#I=#I+1
J(#I<100):*PAIR
T(#DIFF>50):two draws in a row mostly differ
T(#DIFF<51):two draws in a row mostly agree: #DIFF of 100 differ
