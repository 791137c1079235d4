T:before
*LOOP AGAIN
J: * loop 
T:never
