R: drill.p - multiplication drill: random factors, two tries, a score.
R: The learner picks the largest factor; G draws both factors from 1 up to
R: it. G's base is 1 and its span is the width of the range less one.
R: The scripted answers in drill.in pick 1, so every factor is 1 and the
R: test run's output does not depend on the draws.
T:Multiplication drill: five questions, two tries at each.
T:Practise with factors from 1 up to which number (1 to 12)?
A:#MAX
C(#MAX<1):#MAX=1
C(#MAX>12):#MAX=12
C:#SPAN=#MAX-1
C:#RIGHT=0
C:#MISSED=0
C:#Q=0
*NEXT
C:#Q=#Q+1
G:#A 1 #SPAN
G:#B 1 #SPAN
C:#PRODUCT=#A*#B
C:#TRY=1
*TRY
T:Question #Q : what is #A times #B ?
A:#ANS
T(#ANS=#PRODUCT):Right.
C(#ANS=#PRODUCT):#RIGHT=#RIGHT+1
J(#ANS=#PRODUCT):*DONE
C:#TRY=#TRY+1
T(#TRY=2):Not quite. Have another go.
J(#TRY=2):*TRY
T:No: #A times #B is #PRODUCT .
C:#MISSED=#MISSED+1
*DONE
J(#Q<5):*NEXT
T:
T:Right: #RIGHT of 5. Missed: #MISSED .
T(#RIGHT=5):Excellent!
T(#RIGHT<5):Practise a little more, or pick a smaller largest factor.
