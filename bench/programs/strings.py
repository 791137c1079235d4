# String building and printed lines with variables, 200000 passes
import sys
out = sys.stdout
name = "Ada "
topic = "fractions "
i = 0
while True:
    i = i + 1
    greet = "Hello " + name + " , "
    line = greet + " today we study " + topic + " again "
    out.write("Step " + str(i) + " : " + line + " (score " + str(i) + " )\n")
    if not i < 200000:
        break
print("done " + str(i))
