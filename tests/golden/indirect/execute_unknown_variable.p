A:$CMD
X:$cmd now
T:not reached
