G:r 4
G:$R 3
g:#x 9
T:#X
T:[$R ]
D:V
