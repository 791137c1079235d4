C:#N=1
C:#N=#N+1
T:N is #N
C: #A = 1 + 2 
T:A is #A
C:#A=
T:A is now #A
c:#b=7*3
T:B is #B
C:#C=2*3+4*5
T:C is #C
C:#P=(1+2)*3
C:#Q=3*(1+2)
T:P is #P and Q is #Q
C:#S=0-7/2
C:#R=0-7%3
T:S is #S and R is #R
C:#E=-5
T:E is #E
C:#T=$NOTSET+1
T:T is #T
