R: A misspelt variable name stops the lesson with error 6.
T:What is your name?
A:$NAME
T:Goodbye, $NAM
T:This line is not reached.
