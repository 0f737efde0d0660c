-- Barracks on a plot of a battle map.
return import("kit/defence").barracks "Island_training_M"
