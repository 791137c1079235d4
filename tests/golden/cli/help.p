R: --help prints the help and runs nothing
T:this lesson is not run
