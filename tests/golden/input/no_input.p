A:$S
A:#N
T:[$S ] #N
