R:Subroutine calls: two nested U calls and their E returns per pass
C:#I=0
C:#T=0
*LOOP
C:#I=#I+1
U:*ADD
J(#I<200000):*LOOP
T:#T
E:
*ADD
C:#T=#T+#I%1000003
U:*SCALE
E:
*SCALE
C:#T=#T*3%1000003
E:
