# Counting loop: one million passes of an add and a conditional test
n = 0
while True:
    n = n + 1
    if not n < 1000000:
        break
print(n)
