A:$pet
A:#AGE
M:dog cat
T:a #MATCHED #WHICH
A(1=2):$OTHER
M:cat
T:b #MATCHED #WHICH
A:
M:cat dog
T:c #MATCHED #WHICH
C:$ANSWER=cat
M:cat
T:d #MATCHED #WHICH
D:V
