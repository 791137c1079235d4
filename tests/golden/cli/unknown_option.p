R: an unknown option is a usage error: nothing runs, nothing on standard output
T:this lesson is not run
