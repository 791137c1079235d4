C:#TRY=1
A:
M:yes
TN(#TRY<=3):Try again.
