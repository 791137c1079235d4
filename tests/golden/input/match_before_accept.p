T:start
M:yes
T:not reached
