R: quiz.p - capital cities: three questions, three tries at each, a score.
R: Each question sets $Q (the question), $CHECK (an M statement that
R: accepts the right answers) and $RIGHT (the answer shown after three
R: misses), then calls *ASK, which X runs the match held in $CHECK.
C:#SCORE=0
T:Capital cities. You have three tries at each question.
C:$Q=What is the capital of France?
C:$CHECK=M:paris
C:$RIGHT=Paris
U:*ASK
C:$Q=What is the capital of Italy?
C:$CHECK=M:rome roma
C:$RIGHT=Rome
U:*ASK
C:$Q=What is the capital of Australia?
C:$CHECK=M:canberra
C:$RIGHT=Canberra
U:*ASK
T:
T:You scored #SCORE out of 3.
T(#SCORE=3):Perfect!
T(#SCORE<3):Look at the ones you missed and try again another day.
E:

*ASK
C:#TRY=1
*AGAIN
T:
T:$Q
A:
X:$CHECK
TY:Right!
C(#MATCHED=1):#SCORE=#SCORE+1
EY:
C:#TRY=#TRY+1
T(#TRY<=3):$ANSWER is not it. Try again.
J(#TRY<=3):*AGAIN
T:The answer is $RIGHT
E:
