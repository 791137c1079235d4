R: a short lesson, traced
T:What is your name?
A:$NAME
U:*GREET
C:$CMD=T:Bye, $NAME
X:$CMD
J:*MISSING
*GREET
T:Hello, $NAME !
E:
