C:#A=5
T(#A=5):T runs
T(#A=6):T skipped
A(#A=6):$SKIPPED
A(#A=5):$ANS
T:answer was $ANS
M(#A=5):no
M(#A=6):yes
N(#A=5):N runs after a failed match
N(#A=6):N skipped
M:no yes
Y(#A=5):Y runs after a match
Y(#A=6):Y skipped
C(#A=6):#B=5 6 7
C(#A=5):#B=2
T:B is #B
G(#A=6):#B 9
G(#A=5):#G 4
T:B is #B and G is #G
J(#A=6):*AWAY
T:J not taken
J(#A=5):*OVER
T:jumped over, not printed
*OVER
U(#A=6):*SUB
U(#A=5):*SUB
T:back from the subroutine
X(#A=6):T:X skipped
X(#A=5):T:X runs
X:T(#A=5):a conditioner inside X holds
X:T(#A=6):a conditioner inside X fails
S(#A=6):echo S skipped
S(#A=5):echo S runs
D(#A=6):V
D(#A=5):
E(#A=6):
T:E skipped
E(#A=5):
T:not reached after E
*SUB
T:in the subroutine
E(#A=6):
T:E skipped in the subroutine
E(#A=5):
*AWAY
T:must never be reached
