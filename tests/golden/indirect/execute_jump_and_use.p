X:J:*SKIP
T:skipped
*SKIP
X:U:*SUB
T:back after U
A:$CMD
X:$CMD
T:skipped too
*SUB
T:in sub
E:
*END
T:end
