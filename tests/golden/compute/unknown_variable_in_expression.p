T:counting
C:#total=#total+1
T:not reached
