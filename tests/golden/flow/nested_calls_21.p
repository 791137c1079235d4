C:#D=0
U:*DIVE
T:back at top
E:
*DIVE
C:#D=#D+1
U(#D<21):*DIVE
T:return #D
C:#D=#D-1
E:
