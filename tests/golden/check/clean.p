R: a lesson with nothing to report
T:What is your name?
A:$NAME
T:Hello, $NAME !
C:#N=0
*LOOP
C:#N=#N+1
J(#N<3):*LOOP
T:Name a colour
A:
M:red blue
TY:#WHICH is right.
