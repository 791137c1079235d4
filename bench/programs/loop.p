R:Counting loop: one million passes of an add and a conditional jump
C:#N=0
*LOOP
C:#N=#N+1
J(#N<1000000):*LOOP
T:#N
