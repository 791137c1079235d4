R:String building and typed lines with variables, 200000 passes
R:C gives every word of a built string one trailing space, so $NAME holds "Ada "
C:$NAME=Ada
C:$TOPIC=fractions
C:#I=0
*LOOP
C:#I=#I+1
C:$GREET=Hello $NAME ,
C:$LINE=$GREET today we study $TOPIC again
T:Step #I : $LINE (score #I )
J(#I<200000):*LOOP
T:done #I
