C:#A=5
T(#A=6):skipped line
:continuation of a skipped T runs
T(#A=5):first line
:second line
C(#A=6):#B=1
:#B=2
T:B is #B
:(1=2): shown all the same
G(#A=6):#R 9
:#R 3
T:R is #R
C:#MATCHED=0
TY:skipped by Y
:continuation of a skipped TY runs
J(#A=6):*AWAY
:*ON
T:skipped by the continued jump
*ON
T:continued jump taken
E:
*AWAY
T:must never be reached
