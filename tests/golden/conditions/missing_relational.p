C:#A=1
T:before
T(#A):never
T:not reached
