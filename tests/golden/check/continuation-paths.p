C:#A=0
*L
:more
T:end
J(#A=1):*L
