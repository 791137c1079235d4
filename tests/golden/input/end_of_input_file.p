A:$S
A:
M:
T:[$S ] [$ANSWER ] #MATCHED
A:#N
T:#N
