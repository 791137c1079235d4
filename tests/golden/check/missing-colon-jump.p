A:
M:yes
TY Well done
J(#Q=1) *END
J *END
*END
