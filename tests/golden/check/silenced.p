R: findings that remarks silence, and one that they leave
R: check: ignore unset-variable
T:Hello $GUEST
R: check: ignore
T Hello
T:Bye $GUEST
