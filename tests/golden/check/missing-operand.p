C:#N=2+
C:#M=2+ *3
T:#N #M
