D:LV
D:
