T:before
TY:never
T:not reached
