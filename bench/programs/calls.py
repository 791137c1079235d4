# Subroutine calls: two nested calls and their returns per pass
i = 0
t = 0


def add():
    global t
    t = (t + i) % 1000003
    scale()


def scale():
    global t
    t = (t * 3) % 1000003


while True:
    i = i + 1
    add()
    if not i < 200000:
        break
print(t)
