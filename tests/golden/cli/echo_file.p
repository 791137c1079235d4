R: --echo with answers from a file: each answer after its prompt, as at a console
T:Your name?
A:$NAME
T:How many apples?
A:#N
A:$REST
T:Hello $NAME , #N apples, and [$REST ] after the number.
A:$LONG
T:Kept: $LONG
A:$MORE
T:[$MORE ] and no echo: the answers have run out
