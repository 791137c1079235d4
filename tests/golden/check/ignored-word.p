C:#N=1 2
T:#N
