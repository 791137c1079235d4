#!/usr/bin/env orvane
J:*NOWHERE
R: the first line, a script mark, is no finding; the jump is on line 2
