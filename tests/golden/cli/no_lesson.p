R: options without a lesson
T:this lesson is not run
