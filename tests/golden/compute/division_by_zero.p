C:#D=2
*LOOP
C:#Q=10/#D
T:10/#D = #Q
C:#D=#D-1
J:*LOOP
