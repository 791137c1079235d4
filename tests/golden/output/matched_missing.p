T:before
Y(1=2):skipped, so #MATCHED is not read
N(2<1):also skipped
Y:now it is read
T:never
