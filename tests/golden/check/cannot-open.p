T:a clean lesson, named without its .p
