R: --check reads the lesson and runs nothing; nothing found: status 0
T:this lesson is not run
