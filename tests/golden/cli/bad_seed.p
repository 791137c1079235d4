R: a seed is a whole number from 0 to 4294967295
T:this lesson is not run
