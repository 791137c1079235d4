T:only the first line is skipped: the next one is an unknown command
#!/usr/bin/env orvane
T:end
