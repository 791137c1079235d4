A:$LOOP
T:start
X:$LOOP
T:not reached
