C:#N=-5
C:#M=5*-2
T:#N #M
