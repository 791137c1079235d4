T:main
J:*GO
*SUB
T:in sub
E:
*GO
U:*SUB