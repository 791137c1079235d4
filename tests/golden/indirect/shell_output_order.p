T:before
S:echo from shell
T:between
S:printf 'no newline'
T:
S:   echo trimmed   
A:$CMD
S:$cmd
S:
S(1=2):echo never
T:after
