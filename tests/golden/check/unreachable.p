J:*DONE
T:never typed
C:#N=1
*DONE
U:*SUB
T:after the call
E:
T:after the end
*SUB
T:in the call
E:
