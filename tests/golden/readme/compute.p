R: C computes and builds strings, G draws a random number.
C:#A=2+3*4
T:2+3*4 is #A here: the operators work strictly from left to right.
C:#B=17/5
C:#R=17%5
T:17/5 is #B remainder #R .
C:#C=0-5
T:There is no unary minus: write 0-5 to get #C .
T:Your first name?
A:$FIRST
T:Your last name?
A:$LAST
C:$FULL=Dear $FIRST $LAST ,
T:$FULL
G:#DIE 1 5
C:#OK=0
C(#DIE>=1):#OK=#OK+1
C(#DIE<=6):#OK=#OK+1
T(#OK=2):The die shows a number from 1 to 6.
