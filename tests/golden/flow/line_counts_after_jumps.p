C:#N=0
*AGAIN
C:#N=#N+1
T:pass #N
B:bad command
J(#N<3):*AGAIN
U:*SUB
T:#NOSUCH
*SUB
B:in sub
E:
