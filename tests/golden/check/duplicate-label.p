J:*END
*END
T:first
*END
T:second
