R: The LF twin of lesson_crlf.p and lesson_no_final_line_end.p.
C:#ROUND=0
J:*START
*GREET
T:Hello, $NAME !
E:
*START
C:#ROUND=#ROUND+1
T:Round #ROUND : what is your name?
A:$NAME
U:*greet
T:Pick a colour: red or blue?
A:
M:red blue
TY:You picked colour #WHICH .
TN:Neither red nor blue.
:This continuation runs either way.
T:How many legs has a spider?
A:#LEGS
T(#LEGS=8):Correct.
T(#LEGS<>8):No, eight.
C:$CMD=T:Executed for $NAME
X:$CMD
J(#ROUND<2):*START
