T:How many legs has a spider?
A:#LEGS
T(#LEGS=8):Right: eight.
T(#LEGS<>8):No: a spider has eight.
