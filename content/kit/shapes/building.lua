-- Roofs, walls and the odds and ends that stand around buildings. Things for a wall face the camera.
local m, c = import "kit/model", import "kit/palette"
local group, box, prism, lathe, beam, extrude, patch = m.group, m.box, m.prism, m.lathe, m.beam, m.extrude, m.patch
local building = {}

local EAVES = 0.22

-- One slope's shingles, from the ridge toward the camera.
local function shingles(length, reach, rise, drop, color)
  local rows, columns = math.max(2, math.floor(reach / 0.36)), math.max(2, math.floor(length / 0.55))
  local tops, lips = {}, {}
  for row = 1, rows do
    local function edge(share) return rise - (rise + drop) * share, -reach * share end
    local y0, z0 = edge((row - 1) / rows)
    local y1, z1 = edge(row / rows)
    local function cut(i) return math.max(0, math.min(1, (i - row % 2 / 2) / columns)) * length - length / 2 end
    for column = 0, columns - 1 + row % 2 do
      local x0, x1 = cut(column), cut(column + 1)
      tops[#tops + 1] = { { x0, y1 + 0.09, z1 }, { x0, y0 + 0.01, z0 }, { x1, y0 + 0.01, z0 }, { x1, y1 + 0.09, z1 } }
    end
    local x = length / 2
    lips[#lips + 1] = { { -x, y1, z1 }, { -x, y1 + 0.09, z1 }, { x, y1 + 0.09, z1 }, { x, y1, z1 } }
    lips[#lips + 1] = { { -x, y1, z1 }, { -x, y0, z0 }, { -x, y1 + 0.09, z1 } }
    lips[#lips + 1] = { { x, y1, z1 }, { x, y1 + 0.09, z1 }, { x, y0, z0 } }
  end
  return group { m.faces { tops, color, vary = 0.06, tip = c.lighter(color, 0.14) }, m.faces { lips, c.darker(color, 0.28) } }
end

-- A pitched roof with its ridge along x, sitting on the origin.
function building.roof(length, span, rise, color, wall)
  local reach, drop = span / 2 + EAVES, rise * EAVES / (span / 2)
  local verge = m.symmetric { { 0, rise + 0.15 }, { reach, 0.15 - drop }, { reach, -drop }, { 0, rise - 0.03 } }
  return group {
    extrude { { { -span / 2, 0 }, { span / 2, 0 }, { 0, rise } }, length, wall or c.wall, turn = { 0, 90, 0 } },
    extrude { verge, length + 2 * EAVES, c.timber, turn = { 0, 90, 0 } },
    group { shingles(length + 2 * EAVES - 0.1, reach + 0.03, rise, drop, color), at = { 0, 0.15, 0 }, mirror = "z" },
    box { length + 2 * EAVES + 0.06, 0.14, 0.24, c.darker(color, 0.14), taper = { 1, 0.5 }, at = { 0, rise + 0.11, 0 } },
  }
end

-- Plastered walls on a stone footing, between timber posts.
function building.walls(width, height, depth, color)
  return group {
    box { width + 0.16, 0.24, depth + 0.16, c.stone },
    box { width, height, depth, color or c.wall },
    box { 0.17, height, 0.17, c.wood, at = { width / 2 - 0.05, 0, 0.05 - depth / 2 }, mirror = "x" },
  }
end

-- Walls under a roof whose gable faces the camera, unless it stands `sideways`.
function building.hall(look)
  local width, height, depth = table.unpack(look.size)
  local roof = look.sideways and building.roof(width, depth, look.rise, look.roof, look.wall)
    or group { building.roof(depth, width, look.rise, look.roof, look.wall), turn = { 0, 90, 0 } }
  return group { building.walls(width, height, depth, look.wall), group { roof, at = { 0, height, 0 } }, at = look.at }
end

function building.door(at, color, width, height)
  width, height = width or 0.62, height or 1
  return group {
    extrude { m.arch(width + 0.2, height + 0.1), 0.22, c.timber },
    patch { m.arch(width, height), color or c.wood, at = { 0, 0, -0.115 } },
    patch { m.oval(0.05, 0.05, 5), c.gold, at = { width * 0.28, height * 0.48, -0.125 } },
    box { width + 0.34, 0.1, 0.4, c.stone, at = { 0, 0, -0.26 } },
    at = at,
  }
end

function building.window(at, size, color)
  size = size or 0.44
  local pane = size / 2 - 0.025
  return group {
    box { size + 0.14, size + 0.14, 0.1, c.wood, at = { 0, -size / 2 - 0.07, 0 } },
    patch { m.rectangle(pane, pane), color or c.glass, glow = true, at = { size / 4 + 0.012, size / 4 + 0.012, -0.056 },
      copies = { count = 4, turn = { 0, 0, 90 } } },
    at = at,
  }
end

function building.porthole(at, radius, rim)
  return group {
    prism { radius, 0.07, rim or c.wood, turn = { -90, 0, 0 } },
    patch { m.oval(radius * 0.7, radius * 0.7), c.glass, glow = true, at = { 0, 0, -0.076 } },
    at = at,
  }
end

function building.chimney(at, height, color)
  return group {
    box { 0.42, height, 0.42, color or c.stone }, box { 0.56, 0.16, 0.56, c.darker(color or c.stone), at = { 0, height, 0 } },
    patch { m.rectangle(0.3, 0.3), c.coal, at = { 0, height + 0.166, 0 }, turn = { 90, 0, 0 } },
    at = at,
  }
end

-- A round tower under a pointed roof.
function building.turret(at, radius, height, roof, wall)
  return group {
    lathe { { { radius + 0.08, 0 }, { radius, 0.35 }, { radius, height } }, { c.stone, wall or c.wall } },
    lathe { { { radius, 0 }, { radius + 0.22, 0 }, { radius * 0.62, radius * 0.9 }, { 0, radius * 2.4 } }, roof, vary = 0.06, at = { 0, height, 0 } },
    patch { m.arch(0.28, 0.44), c.glass, glow = true, at = { 0, height - 0.85, -radius * 0.93 } },
    at = at,
  }
end

function building.flag(at, height, color)
  return group {
    beam { { 0, 0, 0 }, { 0, height, 0 }, 0.045, c.timber },
    m.cone { 0.08, 0.16, c.gold, sides = 4, at = { 0, height, 0 } },
    extrude { { { 0, 0 }, { 0.7, -0.04 }, { 0.52, -0.22 }, { 0.7, -0.42 }, { 0, -0.44 } }, 0.04, color, at = { 0, height - 0.03, 0 }, turn = { 0, 12, 0 } },
    at = at,
  }
end

-- Striped cloth that slopes down toward the camera from the origin and ends in scallops.
function building.awning(width, depth, drop, color, other)
  local stripes = 2 * math.floor(width / 0.8) + 1
  local step = width / stripes
  return m.each(stripes, function(i)
    local x0, x1, knee = 0, step, -depth * 0.6
    return group {
      m.faces { {
        { { x0, -drop * 0.4, knee }, { x0, 0, 0 }, { x1, 0, 0 }, { x1, -drop * 0.4, knee } },
        { { x0, -drop, -depth }, { x0, -drop * 0.4, knee }, { x1, -drop * 0.4, knee }, { x1, -drop, -depth } },
      }, i % 2 == 1 and color or other or c.white },
      patch { { { x0, 0 }, { x1, 0 }, { x1, -0.14 }, { step * 0.72, -0.26 }, { step * 0.28, -0.26 }, { x0, -0.14 } },
        i % 2 == 1 and color or other or c.white, at = { 0, -drop, -depth } },
      at = { (i - 1) * step - width / 2, 0, 0 }, vary = 0.01,
    }
  end)
end

-- A round board that leans back toward the camera and carries `emblem`.
function building.sign(at, radius, color, emblem)
  return group {
    prism { radius, 0.12, c.timber, sides = 10, turn = { -90, 0, 0 } },
    patch { m.oval(radius * 0.85, radius * 0.85, 10), color, at = { 0, 0, -0.126 } },
    group { emblem, scale = radius, at = { 0, 0, -0.14 } },
    at = at, turn = { 25, 0, 0 },
  }
end

function building.barrel(at)
  return lathe { { { 0.23, 0 }, { 0.29, 0.16 }, { 0.3, 0.24 }, { 0.3, 0.42 }, { 0.28, 0.5 }, { 0.24, 0.62 }, { 0, 0.62 } },
    { c.wood, c.iron, c.wood, c.iron, c.wood, c.plank }, sides = 6, at = at }
end

function building.crate(at, size, heading)
  size = size or 0.55
  local panel = patch { m.rectangle(size * 0.7, size * 0.7), c.wood, at = { 0, 0, -size / 2 - 0.006 } }
  return group {
    box { size, size, size, c.plank },
    group { group { panel, copies = { count = 4, turn = { 0, 90, 0 } } }, group { panel, turn = { 90, 0, 0 } }, at = { 0, size / 2, 0 } },
    at = at, turn = { 0, heading or 0, 0 },
  }
end

function building.lantern(at)
  return group {
    box { 0.2, 0.3, 0.2, "#FFE58A", glow = true, taper = { 1.25, 1.25 } },
    m.cone { 0.15, 0.16, c.copper, sides = 4, at = { 0, 0.3, 0 } },
    at = at,
  }
end

function building.flame(at, size)
  return lathe { { { 0.2, 0 }, { 0.42, 0.3 }, { 0.26, 0.65 }, { 0, 1.15 } }, "#FF5A26", tip = "#FFE566", sides = 5, glow = true,
    jitter = 0.05, scale = size, at = at }
end

function building.skull(at, size)
  return group {
    box { 1, 0.78, 0.8, c.bone, bevel = 0.2, at = { 0, 0.2, 0 } }, box { 0.56, 0.3, 0.5, c.bone, at = { 0, 0, -0.14 } },
    patch { m.oval(0.14, 0.16, 6), c.ink, at = { 0.19, 0.56, -0.41 }, mirror = "x" },
    patch { m.rectangle(0.05, 0.18), c.ink, at = { 0.1, 0.09, -0.4 }, mirror = "x" },
    at = at, scale = size, turn = { 18, 0, 0 },
  }
end

-- A spoked wheel that faces the camera, around its origin.
function building.wheel(radius, color, spokes)
  return group {
    m.torus { radius, radius * 0.15, color, sides = 10, turn = { 90, 0, 0 } },
    beam { { 0, -radius, 0 }, { 0, radius, 0 }, radius * 0.08, spokes or c.plank, copies = { count = 3, turn = { 0, 0, 60 } } },
    prism { radius * 0.24, radius * 0.4, c.gold, sides = 6, turn = { -90, 0, 0 }, at = { 0, 0, radius * 0.2 } },
  }
end

-- A patch of trodden ground or paving under a building.
function building.yard(radius_x, radius_z, color)
  return prism { 1, 0.04, color, sides = 10, scale = { radius_x, 1, radius_z }, vary = 0 }
end

return building
