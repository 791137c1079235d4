T Hello
t   there
E
