R: asks until it gets "yes"; once 100 A statements in a row have found the
R: end of input, the next one is fatal error 13
*ASK
T:Say yes
A:
M:yes
JN:*ASK
T:Thanks
