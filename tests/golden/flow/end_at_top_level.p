T:before
E(1=2):
T:after a skipped E
U(2<1):*SUB
T:after a skipped U
e
T:#NEVER_SET
*SUB
T:never called
E:
