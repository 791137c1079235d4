/* Counting loop: one million passes of an add and a conditional jump */
n=0
lp:
n=n+1
if n<1000000 then signal lp
say n
