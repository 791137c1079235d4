C:#SCORE=0
A:
M:no yes
TY:Y after a match
Ty:lower-case y after a match
TYES:YES after a match
T Y:blank then Y after a match
Ty ok:y ok after a match
TY#A=5:Y with more after it is still Y
TN:N wrongly after a match
CY:#SCORE=#SCORE+1
A:
M:yes
TN:N after a failed match
Tn:lower-case n after a failed match
TN=5:N=5 is a no conditioner, not a comparison
TY:Y wrongly after a failed match
CY:#SCORE=#SCORE+1
T:score #SCORE
JN:*WRONG
T:JN wrongly not taken
*WRONG
C:#MATCHED=2
TY:Y wrongly when MATCHED is 2
TN:N wrongly when MATCHED is 2
T:neither Y nor N holds when MATCHED is 2
