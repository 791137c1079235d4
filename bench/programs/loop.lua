-- Counting loop: one million passes of an add and a conditional jump
-- n is a global, as a lesson's variables are (loop_local.lua: a local)
n = 0
::lp::
n = n + 1
if n < 1000000 then goto lp end
print(n)
