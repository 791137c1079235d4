R: --version prints the version and runs nothing
T:this lesson is not run
