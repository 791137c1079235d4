R: a score that is only ever increased, never set first
T:What is 6 times 7?
A:#ANSWER
C(#ANSWER=42):#SCORE=#SCORE+1
C:#TRIES=#TRIES+1
T:Score #SCORE after #TRIES tries
