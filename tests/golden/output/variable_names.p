C:$name=Ann
T:$NAME $Name $name
C:  $Name	=Bob
T:$nAmE
C: #Count = 5
C:#COUNT=#count+1
T:#Count
C:$A=text
C:#A=5
T:$A #A
C:#a=#A+1
T:$a #a
C:$A=x
T:$A #A
G:$G 5 0
T:<$G >
