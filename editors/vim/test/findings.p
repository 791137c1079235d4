R: A lesson with four faults that orvane --check reports as errors,
R: on lines 5, 6, 7 and 10, and one it warns of, on line 8.
C:#N=0
A:$NAME
C:#N=#N+#MISSING
C:#M=5 6 + 1
T:Hello $NAME.
T:This line is longer than the interpreter reads at once, so what follows its 128th character runs as a statement: .............Sometimes it rains.
T:Goodbye, $NAME .
T:	Élève, $NOM!
