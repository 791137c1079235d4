R: an M and an S held in variables that X runs
C:$CHECK=M:paris
C:$CMD=S:date
T:What is the capital of France?
A:
X:$CHECK
TY:Right!
X:$CMD
