T:start
J:abcdefghijk
T:never
*ABCDEFGHIJ
T:wrong label
