A:#N
M:42
T:not reached
