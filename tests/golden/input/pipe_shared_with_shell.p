A:#N
S:read x; echo "shell read $x"
A:$S
T:#N $S
