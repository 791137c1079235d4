C:#A=1
C:#B=2
C:#A=#B=5
T:#A=#B
T:#A #B
C:$S=a=b
T:[$S=a ]
C:#B=#A<=5
T:#B=#A< #B
C:=5
C:#A
C:$Q
C:X=5
C:my var = 3
D:V
