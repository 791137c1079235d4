C:#N=0
T:before
J(10%#N=0):*X
*X
T:not reached
