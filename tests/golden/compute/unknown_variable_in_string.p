C:$A=old
T:$A
C:$A=new $nosuch
T:not reached
