R: a name set on one branch only, an M on one path before any A, a Y
R: before any M, and a label that nothing jumps to behind an E
C:#ROUND=1
J(#ROUND=2):*ASK
C:$NAME=friend
*ASK
T:Hello $NAME , ready?
M:yes
A:
TY:Good.
Y:Let us go.
E:
*SPARE
T:never shown
