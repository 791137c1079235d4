R: A lesson with four faults that orvane --check reports as errors,
R: on lines 5, 6, 7 and 10.
C:#N=0
A:$NAME
J(#N=1):*FINSH
Q:This line begins with no command letter.
T:This line is longer than the interpreter reads at once, so what follows its 128th character runs as a statement: .............Sometimes it rains.
*FINISH
T:Goodbye, $NAME .
T:	Élève, $NOM!
