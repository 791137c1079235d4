A:
M:no yes
T:a #MATCHED #WHICH
M:yes yes
T:b #MATCHED #WHICH
M:
T:c #MATCHED #WHICH
M:NO	YES	yes
T:d #MATCHED #WHICH
M:   
T:e #MATCHED #WHICH
M:yes,yeah yess ye Yes
T:f #MATCHED #WHICH
A:
M:maybe yes
T:g #MATCHED #WHICH
A:
M:yes
T:h #MATCHED #WHICH
A:
M:yes
T:i #MATCHED #WHICH
A:
M:yes please
T:j #MATCHED #WHICH
A:
M:yes no
T:k #MATCHED #WHICH
A:
M:CAFÉ Café
T:l #MATCHED #WHICH
