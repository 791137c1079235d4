R: 100 answers in a row at the end of input are still the empty answer
C:#I=0
*ASK
C:#I=#I+1
A:$X
J(#I<100):*ASK
T:#I empty answers: [$X ]
