A:
A:  
D:V
M:x
T:never
