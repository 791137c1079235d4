T:ran with .p appended
