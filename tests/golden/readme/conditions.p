R: A conditioner between the letter and the colon decides whether a statement runs.
T:Is a tomato a fruit?
A:
M:yes y
TY:Right: botanists call it a berry.
TN:It is, botanically: a berry.
T:How old are you?
A:#AGE
T(#AGE<18):Enjoy school!
T(#AGE>=18):Welcome back to learning.
T(#AGE<>0):Thank you.
