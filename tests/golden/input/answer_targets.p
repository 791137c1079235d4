A:
T:got $ANSWER |
A:$name
T:name $NAME |
A: $my name 
A:$a_rather_long_name
A:#AGE
A: years 
D:V
