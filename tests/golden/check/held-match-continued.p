C:$CHECK=M:paris
T:Capital of France?
A:
X:$CHECK
:london
TY:Right
TN:No
