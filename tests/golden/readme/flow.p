R: Labels name lines; J jumps, U calls a subroutine, E returns or ends.
C:#N=1
*COUNT
T:Round #N
C:#N=#N+1
J(#N<=3):*COUNT
U:*RULE
T:Back from the subroutine.
U:*RULE
E:
T:This line is never reached.
*RULE
T:----------
E:
