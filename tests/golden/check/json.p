C:#N=1
T(#N=<2):small
T:Élève, $NOM!
