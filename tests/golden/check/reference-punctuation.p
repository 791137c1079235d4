C:#SECRET=7
A:$NAME
T:Yes! It was #SECRET.
T:Well done, $NAME!
C:#N=(#SECRET)
