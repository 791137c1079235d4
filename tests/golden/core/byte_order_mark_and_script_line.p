#!/usr/bin/env orvane
T:both, with CRLF line ends
T:#NOPE is reported as line 3
