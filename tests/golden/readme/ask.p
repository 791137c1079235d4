R: A asks, M matches the answer against words, Y and N respond.
T:Which planet is the largest?
A:
M:jupiter
Y:Right, it is Jupiter.
N:No, it is Jupiter, not $ANSWER .
T:Name one of the colours of a rainbow.
A:$COLOUR
M:red orange yellow green blue indigo violet
Y:Yes, $COLOUR is colour number #WHICH of seven.
N:No, $COLOUR is not one of them.
T:How many moons does Mars have?
A:#MOONS
T:You said #MOONS .
