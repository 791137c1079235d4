C:#A=1
T:A is #A
C:#A=5 6 7
T:not reached
