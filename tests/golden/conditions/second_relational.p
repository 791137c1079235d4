C:#A=1
C:#B=1
T:before
J(#A=#B=5):*X
*X
T:not reached
