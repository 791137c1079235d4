C:#N=1
T:count #N then # alone
T:never
