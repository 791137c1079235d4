T:Type a statement to run:
A:$CMD
X:$CMD
T:The secret is #SECRET
