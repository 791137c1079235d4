A:
M:yes
A:#N
A:$E
A:$S
T:#MATCHED #WHICH #N [$E ] [$S ]
