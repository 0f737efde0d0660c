-- The main house, from a thatched hut to a small castle.
local m, c, b = import "kit/model", import "kit/palette", import "kit/shapes/building"
local box, hall, door, window = m.box, b.hall, b.door, b.window

local function flower_box(x, y, z)
  return m.group {
    box { 0.62, 0.14, 0.18, c.timber, top = c.green },
    m.cone { 0.1, 0.12, c.pink, sides = 4, at = { -0.2, 0.14, 0 }, copies = { count = 3, move = { 0.2, 0, 0 } } },
    at = { x, y, z - 0.1 },
  }
end

local function cottage(x, roof)
  return m.group {
    hall { size = { 2.2, 1.5, 2 }, rise = 1.05, roof = roof },
    door({ -0.42, 0, -1 }, c.blue), window { 0.52, 0.95, -1 }, flower_box(0.52, 0.5, -1),
    b.porthole({ 0, 1.78, -1 }, 0.24), b.chimney({ 0.62, 1.9, 0.4 }, 0.95),
    at = { x, 0, 0 },
  }
end

local function wing(x, roof, wall)
  return m.group {
    hall { size = { 1.3, 1.2, 1.5 }, rise = 0.7, roof = roof, wall = wall, sideways = true },
    window { 0.08, 0.68, -0.75 },
    at = { x, 0, 0.1 },
  }
end

local function manor(x, roof)
  return m.group {
    hall { size = { 2.1, 2.3, 2 }, rise = 1.05, roof = roof },
    box { 2.2, 0.14, 2.1, c.wood, at = { 0, 1.3, 0 } },
    door({ 0, 0, -1 }, c.red, 0.72, 1.05), window { -0.45, 1.85, -1 }, window { 0.45, 1.85, -1 },
    b.porthole({ 0, 2.6, -1 }, 0.2), b.lantern { 0.7, 0.75, -1.15 },
    at = { x, 0, 0 },
  }
end

local function castle(roof, wall)
  return m.group {
    box { 2.6, 1.6, 2, wall, top = c.stone },
    box { 0.3, 0.26, 0.26, wall, at = { -0.54, 1.6, -0.87 }, copies = { count = 3, move = { 0.54, 0, 0 } } },
    hall { size = { 1.5, 1.1, 1.3 }, rise = 0.95, roof = roof, at = { 0, 1.6, 0.3 } },
    window { 0, 2.35, -0.35 }, door({ 0, 0, -1 }, c.wood, 0.85, 1.2),
    m.group { b.turret({ 1.25, 0, -0.7 }, 0.5, 2.1, roof, wall), mirror = "x" },
    b.flag({ 0, 3.7, 0.3 }, 0.85, c.red),
  }
end

return {
  look1 = m.model {
    hall { size = { 2, 1.25, 1.8 }, rise = 1, roof = c.straw, wall = c.plank },
    door({ -0.35, 0, -0.9 }, c.red), window({ 0.5, 0.8, -0.9 }, 0.36), b.chimney({ 0.55, 1.6, 0.35 }, 0.85),
    b.barrel { 1.4, 0, -0.6 }, b.crate({ -1.42, 0, -0.5 }, 0.5, 15),
  },
  look2 = m.model { cottage(0, c.roof), b.barrel { 1.5, 0, -0.7 }, b.crate({ -1.52, 0, -0.6 }, 0.5, 15) },
  look3 = m.model { cottage(-0.55, c.roof), wing(1.1, c.roof), b.barrel { 1.5, 0, -1.05 } },
  look4 = m.model { manor(-0.55, c.roof), wing(1.1, c.roof), b.chimney({ 0, 2.7, 0.4 }, 0.95), b.barrel { 1.5, 0, -1.05 } },
  look5 = m.model {
    manor(-0.55, c.blue), b.turret({ 1.1, 0, -0.35 }, 0.66, 2.7, c.blue), b.flag({ 1.1, 4.2, -0.35 }, 0.7, c.gold),
    window({ 1.1, 0.9, -0.96 }, 0.3), b.chimney({ -1.1, 2.7, 0.4 }, 0.95),
  },
  look6 = m.model { castle(c.blue, "#D5DAE6") },
  look7 = m.model {
    castle(c.gold, c.wall), m.group { b.turret({ 1.15, 0, 0.85 }, 0.42, 2.8, c.purple), mirror = "x" },
    m.extrude { m.star(5, 0.24, 0.12), 0.08, c.gold, at = { 0, 1.52, -1.06 } },
  },
}
