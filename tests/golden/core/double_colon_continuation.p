R: a continuation's text is everything after its own colon, colons included
T:a
::b
  ::c after blanks
	::d after a tab
:::e
A:
M:x
::y
TY:matched the answer :y
TN:no match
