C:#A=1
C:#N=1 2 3
C:#M=#A<5 1
T:#N #M
