R: inspect.p - D looks into a running lesson: L lists the labels with
R: their file positions, V the variables in the order they were made.
R: D obeys its conditioner like any statement: set #DEBUG to 0 to hide it.
C:#DEBUG=1
D(#DEBUG=1):L
*START
T:Celsius to Fahrenheit. Degrees Celsius?
A:#C
C:#F=#C*9/5+32
T:#C degrees Celsius is about #F degrees Fahrenheit.
D(#DEBUG=1):V
T:Another one?
A:
M:yes y
JY:*START
*FINISH
D(#DEBUG=1):V
T:Goodbye.
