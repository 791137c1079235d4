C:#A=5
C:#Z=0
T(#A <= 5):spaced <= holds
T(#A<= 5):half-spaced <= holds
T( #A >= 5 ):spaced >= holds
T(#A <> 5):spaced <> wrongly holds
T((#A+1)>5):A+1 > 5 holds when A is 5
C:#A=4
T((#A+1)>5):A+1 > 5 wrongly holds when A is 4
T(0-1<0):comparison is signed
T(2147483647+1<0):wrapped sum is negative
T(=5):empty left side wrongly equals 5
T(#Z=):Z= holds when Z is 0
T(#A=):A= wrongly holds when A is 4
T(#Z=<5):Z=<5 holds when Z is 0
T(#A=<5):A=<5 wrongly holds when A is 4
T(#A><5):A><5 holds when A is above 0
T(#A*2 = #A+#A+0):expressions on both sides
