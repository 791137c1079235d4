R: the first lesson of a new author, with two traps
C:#SECRET=7
T:Guess my number from 1 to 9.
A:#GUESS
J(#GUESS=#SECRET):*FINSH
T:No, it was #SECRET.
E:
*FINISH
T:Yes!
