C:$PET=cat
T:first line
T:My $pet, my friend
T:never
