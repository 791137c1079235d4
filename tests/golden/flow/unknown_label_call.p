T:calling
U:*no  Such label 
T:never
E:
