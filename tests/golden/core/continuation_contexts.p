:the first statement has nothing to continue
T:a
*LABEL
:b continues the T across a label line
B:bad
:c continues the T across an error 3
R(#NOSUCH=1):a remark tests no conditioner
:nor is its continuation typed
T:end
