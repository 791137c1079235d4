R: one lesson is run at a time
T:this lesson is not run
