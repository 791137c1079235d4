A:#A
A:#B
A:#C
A:#D
A:#E
A:#I
A:#F
A:#G
A:#H
A:$S
A:#J
A:$T
T:#A #B #C #D #E #I #F #G #H [$S ] #J [$T ]
