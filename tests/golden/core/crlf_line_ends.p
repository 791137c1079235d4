C:#N=0
C:$NAME=Ann
*TOP
T:Hello $NAME
C:#N=#N+1
  J(#N<2):*top
T:count #N
*END 
  Q:bad
T:wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww
T:done
