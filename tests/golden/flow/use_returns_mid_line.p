U:*SUB                                                                                                                          T:tail
T:next
E:
*SUB
T:in sub
Q
E:
