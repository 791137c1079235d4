A:$NAME
M:ann
A:$CMD
X:T:Hello
X:   T:indented
X:$CMD
X:$cmd
X:T:$NAME
XN:T:skipped
XY:T:shown
X:C:#N=6*7
T:#N
X:A:$Q
T:$Q
