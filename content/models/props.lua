-- The player's load, and props that are not among the plain items.
local m, c = import "kit/model", import "kit/palette"
local items = import "models/items"
local group, box = m.group, m.box
local set = {}

-- White, for tinting. It has to stack as well as to fly, so it is a rough brick around its centre.
set.ore_block = box { 0.47, 0.28, 0.36, c.white, bevel = 0.07, jitter = 0.018, vary = 0.12, at = { 0, -0.14, 0 } }

-- A wooden pack frame: its back at z = 0, and a tray that reaches out behind.
set.carrier = group {
  box { 0.64, 0.06, 0.66, c.plank, at = { 0, -0.02, -0.33 } },
  box { 0.06, 0.17, 0.68, c.wood, at = { 0.32, -0.02, -0.33 }, mirror = "x" },
  box { 0.7, 0.17, 0.06, c.wood, at = { 0, -0.02, -0.66 } },
  box { 0.08, 0.56, 0.07, c.timber, at = { 0.24, 0, 0.02 }, mirror = "x" },
  box { 0.56, 0.09, 0.06, c.wood, at = { 0, 0.38, 0.02 } },
}

set.gem_chest = group {
  group { items.chest, tint = "#E2A6FF" },
  group { items.gem, scale = 0.9, at = { 0, 1.08, 0 } },
}

-- Two arrows that chase each other round a nugget.
local function curved_arrow()
  local outline = {}
  local function at(degrees, radius) outline[#outline + 1] = { radius * math.cos(math.rad(degrees)), radius * math.sin(math.rad(degrees)) } end
  for degrees = 10, 122, 28 do at(degrees, 0.62) end
  at(122, 0.78) at(168, 0.52) at(122, 0.26)
  for degrees = 122, 10, -28 do at(degrees, 0.42) end
  return outline
end
set.refresh = group {
  m.extrude { curved_arrow(), 0.16, { c.blue, c.ice }, glow = true, copies = { count = 2, turn = { 0, 0, 180 } } },
  items.ore,
}

return set
