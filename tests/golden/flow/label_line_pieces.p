C:#N=0
*LOOP                                                                                                                           *loop
C:#N=#N+1
T:pass #N
J(#N<2):*LOOP
Q
