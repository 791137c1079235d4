C:$ABCDEFGHI=nine
T:$ABCDEFGHI
T:$abcdefghij
T:never
