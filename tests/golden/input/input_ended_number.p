R: a numeric A meets the end of input too when only white space is left
*ASK
A:#N
J(#N<1):*ASK
T:got #N
