A:#N
A:$S
T:#N [$S ]
