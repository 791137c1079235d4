R: A line that begins with a colon continues the command before it.
T:Roses are red,
:violets are blue,
:this line is typed by the T above.
C:#A=1
:#B=#A+1
T:#A and #B
T:Is the sky green?
A:
M:yes
TY:Correct.
:A continuation has no conditioner of its own, so this line is typed anyway.
