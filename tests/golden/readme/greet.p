R: T types a line and puts in the value of each variable it names.
T:What is your name?
A:$NAME
C:#N=3
T:Hello, $NAME ! You have #N new lessons.
T:
T:   Blanks before the text are dropped; 100% of the rest is typed as written.
