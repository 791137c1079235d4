R: --no-shell: S is fatal error 14 and runs nothing; an S that its conditioner skips is not refused
C:#N=0
S(#N=1):echo skipped by its conditioner
T:before
S:echo this must not run
T:after
