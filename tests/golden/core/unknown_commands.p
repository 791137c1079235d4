T:before
B:bad letter
  q:lower case, indented
9 starts with a digit
#N=5
$S=x
	
  
R:remark
*LABEL
t:lower-case t runs
T:percent %s %d and backslash \n stay
F%s:50% off
T:after
