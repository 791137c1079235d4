-- String building and printed lines with variables, 200000 passes
out = io.stdout
name = "Ada "
topic = "fractions "
i = 0
::lp::
i = i + 1
greet = "Hello " .. name .. " , "
line = greet .. " today we study " .. topic .. " again "
out:write("Step " .. i .. " : " .. line .. " (score " .. i .. " )\n")
if i < 200000 then goto lp end
print("done " .. i)
