T:first
T:last line without a line end