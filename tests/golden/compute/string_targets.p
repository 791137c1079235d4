C:$A=Hello   World
T:[$A ]
C:$T=one	two		three
T:[$T ]
C:$E=
T:[$E ]
C:$E=  	 
T:[$E ]
C:$X=x
C:$B=$X y
T:[$B ]
C:$N=Ann   Lee
C:$G=Hi $N !
T:[$G ]
C:$F=#N+1 * 2
T:[$F ]
c:$low=$a
T:[$LOW ]
C: $P = 50%  off\
T:[$P ]
