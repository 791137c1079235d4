#!/usr/bin/env orvane
T:a first line that begins with a script mark is skipped, and counted
T:#NOPE is reported as line 3
