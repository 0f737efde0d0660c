-- A tower on a plot of a battle map.
return import("kit/defence").tower "Island_turrent_M"
