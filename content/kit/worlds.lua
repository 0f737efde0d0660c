-- Every world, as read from its drawing. docs/worlds.md describes what each one offers.
local plan = import "kit/world/plan"

return each({ "meadow", "desert", "snow" }, function(name, index) return plan(index, import("worlds/" .. name)) end)
