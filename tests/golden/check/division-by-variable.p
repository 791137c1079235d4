R: divisors that read as 0, and one that may be 0
C:#Z=0
C:#N=10/$A
C:#N=10%+5
C:#N=10/#Z
T(#Z<<+5/0):a split operator, and the right side divides by zero
