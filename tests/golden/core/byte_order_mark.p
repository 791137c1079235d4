T:a byte-order mark at the start of the file is skipped
T:#NOPE is reported as line 2
