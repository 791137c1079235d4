J:*NOWHERE
R: the byte-order mark is not counted in the columns of line 1
