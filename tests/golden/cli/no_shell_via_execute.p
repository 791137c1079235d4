R: --no-shell: an S that a learner's answer makes, run by X, is refused too
T:Your command?
A:$CMD
X:$CMD
T:after
