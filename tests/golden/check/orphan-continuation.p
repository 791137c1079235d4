:nothing comes before this line
T:First line
:continues T
