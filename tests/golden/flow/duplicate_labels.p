T:start
B:bad
J:loop
*loop
T:first loop
J:*END
	*  Loop 	
T:second loop
*end
T:after first end
*END
T:done
