C:#N=1
T(#N):yes
