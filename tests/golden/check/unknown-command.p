R: a line must begin with a command letter, `*` or `:`
T:What is 2+2?
Q:four
? help
T:Done
