T:start
J:*FORWARD
T:skipped 1
*BACK
T:back, reached by a backward jump
j : forward two
T:skipped 2
*forward
T:forward, reached with *
J:back
T:skipped 3
  *  Forward Two	
T:forward two, reached without *
C:#MATCHED=0
JY:*back
T:JY not taken
J:	*	 the End	
T:skipped 4
*THE END
