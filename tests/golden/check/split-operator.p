C:#N=1
T(#N< =3):small
T(#N=<3):small again
T(#N>=3):big
