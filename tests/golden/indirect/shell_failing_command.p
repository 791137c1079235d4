C:#N=1
S:exit 3
S:false
S:ls /no/such/dir 2>/dev/null
S:kill -9 $$
T:still running #N
S:$no such
T:not reached
