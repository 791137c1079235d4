R: --check: a lesson that cannot be opened is reported on standard error, status 2
T:fine
