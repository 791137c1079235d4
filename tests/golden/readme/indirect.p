R: X runs a statement held in a variable, S runs a host command, D dumps.
T:Type a statement for X to run, for example T:Hello
A:$CMD
X:$CMD
X:T:X can also run the statement written after its colon.
S:echo This line comes from the shell.
C:#SCORE=7
*END
D:LV
