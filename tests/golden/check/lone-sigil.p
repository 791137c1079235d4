T:That costs 5 $ or # 5
