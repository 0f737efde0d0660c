-- The boat as a pop-up shows it.
local m = import "kit/model"

return m.group { import("models/vehicles").boat, turn = { 0, 100, 0 } }
