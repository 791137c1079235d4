-- Counting loop with a local variable, for reference only: a register
-- instead of the global table that loop.lua reads and writes
local n = 0
::lp::
n = n + 1
if n < 1000000 then goto lp end
print(n)
