C:#L=4
*ROW
U:*CMP
C:#L=#L+1
J(#L<7):*ROW
E:
*CMP
T:#L against 5:
T(#L=5):= holds
T(#L>5):> holds
T(#L<5):< holds
T(#L<>5):<> holds
T(#L<=5):<= holds
T(#L>=5):>= holds
T(#L==5):== holds
T(#L=>5):=> holds
T(#L>>5):>> holds
E:
