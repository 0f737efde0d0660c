-- The slabs that islands are made of. The ground is at the origin's height and the sea about 0.9 below it.
local m, c = import "kit/model", import "kit/palette"
local land = { size = 5.98 }

local HALF, CELLS = land.size / 2, 4
local CELL = land.size / CELLS
local CORNERS = { { -1, -1 }, { -1, 1 }, { 1, 1 }, { 1, -1 } } -- Clockwise from above.

-- Which corners each form rounds off, as places in CORNERS.
land.forms = { plain = {}, corner = { [2] = true }, cape = { [2] = true, [3] = true }, islet = { true, true, true, true } }

-- The points of a rounded corner as { x, z, outward x, outward z }.
local function arc(corner)
  local points, sx, sz = {}, table.unpack(CORNERS[corner])
  for i = 0, 4 do
    local angle = math.rad(90 + 90 * corner + 22.5 * i)
    local x, z = math.sin(angle), math.cos(angle)
    points[#points + 1] = { sx * (HALF - CELL) + x * CELL, sz * (HALF - CELL) + z * CELL, x, z }
  end
  return points
end

local function coast(rounded)
  local points = {}
  for corner, sign in ipairs(CORNERS) do
    local following = CORNERS[corner % 4 + 1]
    if rounded[corner] then
      table.move(arc(corner), 1, 5, #points + 1, points)
    else
      points[#points + 1] = { sign[1] * HALF, sign[2] * HALF, sign[1], sign[2], joins = true }
    end
    for i = rounded[corner] and 2 or 1, rounded[corner % 4 + 1] and CELLS - 2 or CELLS - 1 do
      local function along(axis) return (sign[axis] + (following[axis] - sign[axis]) * i / CELLS) * HALF end
      points[#points + 1] = { along(1), along(2), (sign[1] + following[1]) / 2, (sign[2] + following[2]) / 2 }
    end
  end
  return points
end

-- The ground: irregular facets in two close greens, so that a tile looks the same however it is turned.
function land.top(theme, form)
  local roll, grid, plain, light = m.dice(5), {}, {}, {}
  for i = 0, CELLS do
    grid[i] = {}
    for j = 0, CELLS do
      local wander = (i % CELLS ~= 0 and j % CELLS ~= 0) and 0.35 or 0
      grid[i][j] = { i * CELL - HALF + roll(-wander, wander), 0, j * CELL - HALF + roll(-wander, wander) }
    end
  end
  local function add(...) table.insert(roll(0, 1) < 0.4 and light or plain, { ... }) end
  local cut = {}
  for corner in pairs(land.forms[form]) do
    local sx, sz = table.unpack(CORNERS[corner])
    cut[(sx < 0 and 0 or CELLS - 1) * CELLS + (sz < 0 and 0 or CELLS - 1)] = true
    local fan = { grid[CELLS // 2 + sx][CELLS // 2 + sz] }
    for _, p in ipairs(arc(corner)) do fan[#fan + 1] = { p[1], 0, p[2] } end
    plain[#plain + 1] = fan
  end
  for i = 0, CELLS - 1 do
    for j = 0, CELLS - 1 do
      local a, b, d, e = grid[i][j], grid[i][j + 1], grid[i + 1][j + 1], grid[i + 1][j]
      if not cut[i * CELLS + j] then
        if (i + j) % 2 == 0 then add(a, b, d) add(a, d, e) else add(a, b, e) add(b, d, e) end
      end
    end
  end
  return m.group { m.faces { plain, theme.ground }, m.faces { light, c.mix(theme.ground, theme.patch, 0.4) }, vary = 0.01 }
end

-- The skirt, ring by ring: how far it reaches out, its height, and how much each of the two wanders.
local RINGS = {
  { 0, 0, 0, 0 }, { 0.13, -0.1, 0.03, 0 }, { 0.13, -0.27, 0.03, 0.06 }, { 0.1, -0.72, 0.07, 0.04 },
  { 0.72, -0.98, 0.14, 0 },
}

function land.side(theme, form)
  local points, roll, rings = coast(land.forms[form]), m.dice(9), {}
  for r, ring in ipairs(RINGS) do
    rings[r] = {}
    for i, p in ipairs(points) do
      local free = p.joins and 0 or 1 -- Where the next tile's skirt goes on, the two must meet.
      local out = ring[1] + free * roll(0, 2 * ring[3])
      rings[r][i] = { p[1] + p[3] * out, ring[2] + free * roll(-ring[4], ring[4]), p[2] + p[4] * out }
    end
  end
  local colors = { c.mix(theme.ground, theme.lip, 0.4), theme.lip, theme.cliff, theme.beach }
  return m.each(#colors, function(r)
    local band = {}
    for i = 1, #points do
      local following = i % #points + 1
      band[i] = { rings[r][i], rings[r + 1][i], rings[r + 1][following], rings[r][following] }
    end
    return m.faces { band, colors[r], vary = r == 3 and 0.06 or 0.008 }
  end)
end

-- Planks across a walkway that runs along z, with their tops at the origin's height.
function land.deck(width, length, color)
  local count = math.floor(length / 0.6 + 0.5)
  local step, roll = length / count, m.dice(count)
  return m.group {
    m.each(count, function(i)
      return m.box { width + roll(-0.12, 0.12), 0.16, step - 0.1, c.mix(color or c.plank, c.wood, roll(0, 0.6)),
        at = { roll(-0.05, 0.05), -0.16, (i - 0.5) * step - length / 2 } }
    end),
    m.box { width - 0.4, 0.2, length, c.timber, at = { 0, -0.36, 0 } },
  }
end

function land.pile(x, z, height)
  return m.prism { 0.19, 1.2 + height, c.wood, sides = 6, top = c.plank, at = { x, -1.2, z } }
end

return land
