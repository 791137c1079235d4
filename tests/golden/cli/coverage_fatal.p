A:
M:yes
TY:Good.
TN:#NOPE
