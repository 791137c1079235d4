T:start
U:*SUB
T:back after first call
u: * sub 
T:back after second call
U(1=2):*nowhere
:*sub
T:back after the continuation call
E:
T:not printed
*SUB
T:in sub
E:
T:not printed either
