A:$BAD
T:start
X:Q:x
X:$BAD
:T:continued
X:T:$NOSUCH
T:not reached
