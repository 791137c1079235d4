C:#A=1
T:before
C:#B=#A<5
T:not reached
