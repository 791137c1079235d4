R: with --seed, G draws the same numbers in every run
G:#A 1 1000
G:#B 1 1000
G:#C 0 32767
G:#D -5 10
T:#A #B #C #D
