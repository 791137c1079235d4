R: --check finds the names as the run does, ".p" added when needed
J:*NOWHERE
