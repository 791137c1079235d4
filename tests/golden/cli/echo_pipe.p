R: --echo with answers from a pipe: the rest of a line after a number is dropped, not echoed
T:How many apples?
A:#N
T:Your name?
A:$NAME
T:#N for $NAME
A:
T:[$ANSWER ]
A:$LAST
T:[$LAST ]
