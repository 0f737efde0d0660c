-- The model kit: a few solids and the ways to arrange them. docs/models.md lists the options that all of them share.
local kit = {}

-- The named options of a call, together with the fields that define its shape.
local function shape(name, call, fields)
  fields.shape = name
  for key, value in pairs(call) do
    if type(key) == "string" and value and fields[key] == nil then fields[key] = value end
  end
  return fields
end

local function without(call, ...)
  local rest = {}
  for key, value in pairs(call) do rest[key] = value end
  for _, key in ipairs { ... } do rest[key] = nil end
  return rest
end

-- { width, height, depth, colour, bevel =, taper = {x, z} }, standing on its origin.
function kit.box(call) return shape("box", call, { size = { call[1], call[2], call[3] }, color = call[4] }) end

-- { {{radius, height}, ...}, colour or one colour per step, sides =, arc =, stripe = }, listed from the bottom up.
function kit.lathe(call) return shape("lathe", call, { profile = call[1], color = call[2] }) end

-- { {{x, y}, ...}, depth, colour or {face, rim}, bevel = }, facing the camera.
function kit.extrude(call) return shape("extrude", call, { outline = call[1], depth = call[2], color = call[3] }) end

-- { radius, colour, detail = }, around its origin.
function kit.ball(call) return shape("ball", call, { radius = call[1], color = call[2] }) end

-- { {{corner, corner, ...}, ...}, colour }: convex polygons, clockwise as seen from outside.
function kit.faces(call) return shape("faces", call, { polygons = call[1], color = call[2] }) end

-- { shape, shape, ... }. An entry that is false or nil is skipped, so `tall and chimney` reads as it should.
function kit.group(call)
  local last, shapes = 0, {}
  for key in pairs(call) do
    if math.type(key) == "integer" then last = math.max(last, key) end
  end
  for i = 1, last do shapes[#shapes + 1] = call[i] or nil end
  return shape("group", call, { shapes = shapes })
end

-- A group of `make(1)` to `make(count)`.
function kit.each(count, make)
  local shapes = {}
  for i = 1, count do shapes[i] = make(i) end
  return kit.group(shapes)
end

-- { radius, height, colour, upper = radius at the top, bevel = of the top edge }, standing on its origin.
function kit.prism(call)
  local radius, height, bevel = call[1], call[2], call.bevel
  local upper = call.upper or radius
  local profile = { { 0, 0 }, { radius, 0 }, { upper, height - (bevel or 0) } }
  if bevel then profile[#profile + 1] = { upper - bevel, height } end
  profile[#profile + 1] = { 0, height }
  return shape("lathe", without(call, "upper", "bevel"), { profile = profile, color = call[3] })
end

-- { radius, height, colour }, standing on its origin.
function kit.cone(call)
  return shape("lathe", call, { profile = { { 0, 0 }, { call[1], 0 }, { 0, call[2] } }, color = call[3] })
end

-- { radius, height, colour }: the upper half of a ball, open below.
function kit.dome(call)
  local r, h = call[1], call[2]
  return shape("lathe", call, { profile = { { r, 0 }, { r * 0.88, h * 0.5 }, { r * 0.5, h * 0.88 }, { 0, h } }, color = call[3] })
end

-- { ring radius, tube radius, colour, tube = sides of the tube }, lying flat around its origin.
function kit.torus(call)
  local profile, steps = {}, call.tube or 4
  for i = 0, steps do
    local angle = 2 * math.pi * (i % steps) / steps
    profile[#profile + 1] = { call[1] + call[2] * math.cos(angle), call[2] * math.sin(angle) }
  end
  return shape("lathe", without(call, "tube"), { profile = profile, color = call[3] })
end

-- { from, to, radius, colour, upper = radius at the far end, sides = 4 }: a strut, a branch or a horn, without end caps.
function kit.beam(call)
  local from, to = call[1], call[2]
  local x, y, z = to[1] - from[1], to[2] - from[2], to[3] - from[3]
  local flat = math.sqrt(x * x + z * z)
  local strut = kit.lathe {
    { { call[3], 0 }, { call.upper or call[3], math.sqrt(flat * flat + y * y) } }, call[4], sides = call.sides or 4,
    at = from, turn = { math.deg(math.atan(flat, y)), math.deg(math.atan(x, z)), 0 },
  }
  return shape("group", without(call, "upper", "sides"), { shapes = { strut } })
end

-- { {{x, y}, ...}, colour }: a convex patch that faces the camera and has no thickness.
function kit.patch(call)
  local outline, area, corners = call[1], 0, {}
  for i, p in ipairs(outline) do
    local q = outline[i % #outline + 1]
    area = area + p[1] * q[2] - q[1] * p[2]
  end
  for i, p in ipairs(outline) do corners[area < 0 and i or #outline + 1 - i] = { p[1], p[2], 0 } end
  return shape("faces", call, { polygons = { corners }, color = call[2] })
end

-- Outlines, for `extrude` and `patch`.

function kit.rectangle(width, height)
  local x, y = width / 2, height / 2
  return { { -x, -y }, { x, -y }, { x, y }, { -x, y } }
end

function kit.oval(radius_x, radius_y, corners)
  local points = {}
  corners = corners or 8
  for i = 1, corners do
    local angle = 2 * math.pi * (i - 0.5) / corners
    points[i] = { radius_x * math.sin(angle), radius_y * math.cos(angle) }
  end
  return points
end

function kit.star(spikes, outer, inner)
  local points = {}
  for i = 0, 2 * spikes - 1 do
    local radius, angle = i % 2 == 0 and outer or inner, math.pi * i / spikes
    points[i + 1] = { radius * math.sin(angle), radius * math.cos(angle) }
  end
  return points
end

-- A doorway standing on the origin.
function kit.arch(width, height)
  local x = width / 2
  return { { -x, 0 }, { x, 0 }, { x, height - x }, { x * 0.8, height - x * 0.4 }, { x * 0.33, height },
           { -x * 0.33, height }, { -x * 0.8, height - x * 0.4 }, { -x, height - x } }
end

-- Completes an outline from its right half.
function kit.symmetric(half)
  local points = { table.unpack(half) }
  for i = #half, 1, -1 do
    if half[i][1] ~= 0 then points[#points + 1] = { -half[i][1], half[i][2] } end
  end
  return points
end

-- Puts a finished shape on the ground at x, z.
function kit.put(thing, x, z, heading, scale)
  return kit.group { thing, at = { x, 0, z }, turn = { 0, heading or 0, 0 }, scale = scale }
end

-- A function that gives the same run of numbers from `low` to `high` for the same seed.
function kit.dice(seed)
  local state = seed * 7919 + 13
  return function(low, high)
    state = (state * 1103515245 + 12345) % 2147483648
    state = state ~ (state >> 13)
    return low + (high - low) * (state % 10007) / 10007
  end
end

-- A whole model that stands on the ground: it darkens toward its base and has no underside.
function kit.model(call)
  local model = kit.group(call)
  model.grounded = true
  return model
end

return kit
