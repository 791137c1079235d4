T:main
U:*SUB
T:after U
E:
*TOP
T:top level again
E:
*SUB
T:in sub
J:*TOP
