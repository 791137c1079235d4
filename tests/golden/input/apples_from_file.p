A:#N
A:$S
A:#M
A:$T
A:$U
T:#N [$S ] #M [$T ] [$U ]
