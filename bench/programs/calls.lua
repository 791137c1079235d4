-- Subroutine calls: two nested calls and their returns per pass
i = 0
t = 0

function add()
  t = (t + i) % 1000003
  scale()
end

function scale()
  t = (t * 3) % 1000003
end

::lp::
i = i + 1
add()
if i < 200000 then goto lp end
print(t)
