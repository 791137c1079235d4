T:Listing your files:
S:ls
X:S:date
