T:drawing
G:#R #low #HIGH
T:not reached
