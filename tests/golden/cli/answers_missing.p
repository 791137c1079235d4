T:x
