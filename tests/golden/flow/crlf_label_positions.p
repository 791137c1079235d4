*START
T:hi
*  Next one 
D:L
