T:never run
