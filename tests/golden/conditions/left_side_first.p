T:before
T(#p=#q):never
