T:Name?
A:$NAME
T:Hello $NAME .
A:#AGE
T:Age #AGE
A:
T:Answer $ANSWER .
M:yes
T:matched #MATCHED which #WHICH
