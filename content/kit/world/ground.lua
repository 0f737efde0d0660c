-- The road pieces and the plants of a theme.
local land, m = import "kit/shapes/land", import "kit/model"
local ground = {}

local SIZE, HALF = land.size, land.size / 2
local WALL = 0.6  -- Thick. A wall stands just outside its tile.
local OVERHANG = 1.004  -- A top hides the step down to a rounded neighbour, which would show as a dark line.
local WALL_NAMES = { "North", "West", "South", "East" }

local function mesh(name, path, options)
  return object(with({ name = name, MeshRenderer { mesh = "models/" .. path } }, options))
end

--- Keeps people out of a rectangle.
function ground.barrier(x, z, width, depth)
  return BoxCollider { center = { x, 1, z }, size = { width, 4, depth } }
end

function ground.floor(width, depth)
  return object "Floor" { BoxCollider { center = { 0, -0.5, 0 }, size = { width, 1, depth } } }
end

--- The four walls of a tile, toward +z, -x, -z and +x; those in `standing` are up from the start.
function ground.walls(standing)
  local reach = HALF + WALL / 2
  local boxes = { { 0, reach, SIZE, WALL }, { -reach, 0, WALL, SIZE }, { 0, -reach, SIZE, WALL }, { reach, 0, WALL, SIZE } }
  return each(WALL_NAMES, function(name, i)
    return object(name) { active = standing ~= nil and standing[name] == true, ground.barrier(table.unpack(boxes[i])) }
  end)
end

local function references(paths) return each(paths, function(path) return ref(path) end) end

local function road_table(shapes, surfaces, sides)
  return RTMono { nameGameObjectArray = {
    ["四周碰撞网格"] = references(WALL_NAMES), ["道路类型"] = references(shapes),
    ["道路平面"] = references(surfaces), ["道路侧面"] = references(sides),
  } }
end

--- A bridge from south to north, turned by `heading`. Its walls must keep their directions, so the root never turns.
function ground.bridge(name, heading)
  local deck, water = 2.6, (SIZE - 2.6) / 2
  return object(name) {
    BuildingBridge {}, road_table({}, {}, {}), ground.walls(),
    object "Span" {
      rotation = { 0, heading, 0 },
      mesh("Model", "buildings/bridge", { position = { 0, 0.03, 0 } }),
      -- Its walls fall at once, so it also carries whoever steps off it while the next tile is still growing.
      ground.floor(SIZE, SIZE + 3),
      object "Rails" { ground.barrier(-(deck + water) / 2, 0, water, SIZE), ground.barrier((deck + water) / 2, 0, water, SIZE) },
    },
  }
end

local function road(theme)
  local surfaces, sides = {}, {}
  local function slab(shape, name, form)
    surfaces[#surfaces + 1], sides[#sides + 1] = shape .. "/" .. name .. "/Top", shape .. "/" .. name .. "/Object001"
    return object(name) {
      mesh("Top", theme .. "/" .. form .. "_top", { scale = { OVERHANG, 1, OVERHANG } }),
      mesh("Object001", theme .. "/" .. form .. "_side"),
    }
  end
  local function cut_corner(x)
    return object "Corner" { position = { x * HALF, 0, HALF }, rotation = { 0, 45 * x, 0 }, ground.barrier(0, 0, 1.6, 1) }
  end
  -- The merged island keeps a tile's old shape when a new neighbour squares it off, so the rounder lies a hair lower.
  local function rounded(shape, form, sunk, corners)
    return object(shape) {
      active = false, position = { 0, -sunk, 0 },
      slab(shape, "Along", form), with(slab(shape, "Across", form), { active = false }), each(corners, cut_corner),
    }
  end
  local shapes = {
    object "Plain" { slab("Plain", "road_00", "plain") },
    rounded("OneCorner", "corner", 0.004, { -1 }),
    rounded("TwoCorners", "cape", 0.008, { -1, 1 }),
  }
  return object "road" {
    BuildingRoadNormal {}, road_table({ "Plain", "OneCorner", "TwoCorners" }, surfaces, sides),
    shapes, ground.floor(SIZE, SIZE), ground.walls(),
  }
end

local function plant(theme, name, radius, tints)
  return object(name) {
    tints and Buildingbotany(with(tints, { mMeshRenderer = ref "." })),
    MeshRenderer { mesh = "models/" .. theme .. "/" .. name },
    radius and CapsuleCollider { radius = radius, height = 2 * radius + 2, center = { 0, 1, 0 } },
  }
end

local function flower_bed(theme)
  local models = import("models/" .. theme)
  return object "flowers" { MeshRenderer { mesh = m.group {
    m.put(models.flower1, 0, 0, 0, 1.4), m.put(models.flower2, 0.42, 0.15, 20, 1.25), m.put(models.flower3, 0.1, -0.38, -20, 1.15),
    m.put(models.tuft, -0.35, 0.1, 0, 1.3),
  } } }
end

--- The templates of a theme. `tints` are the materials that its leafy plants take on the islands 2 to 4.
function ground.theme(theme, tints)
  local set = { road = road(theme), flowers = flower_bed(theme), bush = plant(theme, "bush", nil, tints), boulder = plant(theme, "boulder", 0.7) }
  for _, name in ipairs { "scatter1", "scatter2", "scatter3", "scatter4", "path", "clearing", "fence", "pebbles", "mushrooms" } do
    set[name] = plant(theme, name)
  end
  for i = 1, 3 do
    set["tree" .. i] = with(plant(theme, "tree" .. i, 0.25, tints), { RandHight { min = 0.8, max = 1.05 } })
    set["grove" .. i] = plant(theme, "grove" .. i, 1.1, tints)
  end
  return set
end

return ground
