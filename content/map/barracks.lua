-- The barracks at home.
return import("kit/defence").barracks("barracks", "barracks")
