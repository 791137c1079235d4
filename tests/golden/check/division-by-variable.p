R: divisors that read as 0, and one that may be 0
C:#Z=0
C:#N=10/$A
C:#N=10%+5
C:#N=10/#Z
