"w" junk , "s" more
