T:Type a statement to run:
A:$CMD
X:$CMD
:#MORE
T:The secret is #SECRET
