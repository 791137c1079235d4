C:#N=7
T:before
C:#R=#N%0
T:after
