A:$NAME
T:Hello, $NAME !
C:#SCORE=#SCORE+1
T:Your score is #SCORE and your age #AGE
C:$GREETING=Hi $NAMES
