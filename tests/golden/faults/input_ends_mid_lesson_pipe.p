A:#N
A:$REST
T:n=#N rest=$REST .
A:#M
T:m=#M
