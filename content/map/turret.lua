-- The tower at home.
return import("kit/defence").tower("turret", "turret")
