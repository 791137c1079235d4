C:#MATCHED=1
T:T empty:
T:
T:T blanks:
T:   
T:T tab and blank:
T:	 	
T:Y empty:
Y:
T:Y blanks:
Y:   
T:Y tab:
Y:	
T:N blanks while matched:
N:   
T:Y leading blanks:
Y:   x  
C:#MATCHED=0
T:N blanks:
N:   
T:N empty:
N:
T:Y blanks while not matched:
Y:   
C:#MATCHED=2
T:neither Y nor N with 2:
Y:   
N:   
Y:
N:
T:end
