-- The player's load, and props that are not among the plain items.
local m, c = import "kit/model", import "kit/palette"
local items = import "models/items"
local group, box = m.group, m.box
local set = {}

-- White, for tinting. It has to stack as well as to fly, by the hundred, so it is a cheap, rough brick around its centre.
set.ore_block = m.lathe {
  { { 0, -0.145 }, { 0.26, -0.145 }, { 0.35, 0.02 }, { 0.24, 0.145 }, { 0, 0.145 } }, { "#C8C8D4", "#DCDCE6", c.white },
  sides = 4, scale = { 1, 1, 0.78 }, jitter = 0.015, vary = 0.08,
}

-- A wooden pack frame: its back at z = 0, and a tray that reaches out behind.
set.carrier = group {
  box { 0.64, 0.06, 0.66, c.plank, at = { 0, -0.02, -0.33 } },
  box { 0.06, 0.17, 0.68, c.wood, at = { 0.32, -0.02, -0.33 }, mirror = "x" },
  box { 0.7, 0.17, 0.06, c.wood, at = { 0, -0.02, -0.66 } },
  box { 0.08, 0.56, 0.07, c.timber, at = { 0.24, 0, 0.02 }, mirror = "x" },
  box { 0.56, 0.09, 0.06, c.wood, at = { 0, 0.38, 0.02 } },
}

set.gem_chest = group {
  m.model { box { 1, 0.5, 0.7, c.purple }, box { 0.14, 0.49, 0.75, c.steel, at = { 0.36, 0, 0 }, mirror = "x" } },
  box { 1.04, 0.26, 0.74, c.lighter(c.purple, 0.15), taper = { 0.92, 0.7 }, at = { 0, 0.5, 0 } },
  box { 0.14, 0.29, 0.79, c.steel, taper = { 1, 0.7 }, at = { 0.36, 0.5, 0 }, mirror = "x" },
  box { 0.2, 0.26, 0.08, c.gold, at = { 0, 0.36, -0.38 } },
  group { items.gem, scale = 0.9, at = { 0, 1, 0 } },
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
