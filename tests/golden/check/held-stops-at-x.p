R: a statement held in a variable stops the run where X runs it, not where it is written
C:$CMD=T:for N$AME
T:first
X:$CMD
