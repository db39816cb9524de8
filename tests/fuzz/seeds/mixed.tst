"café",x

,,"",	  y  