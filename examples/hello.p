R: A first lesson: greet the learner, ask a question, check the answer.
T:Hello! What is your name?
A:$NAME
T:Welcome, $NAME !
*ASK
T:What colour is the sky on a clear day?
A:
M:blue azure
TY:Right, $NAME . Well done.
TN:Not quite. Try again.
JN:*ASK
E:
