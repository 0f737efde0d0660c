-- The "StoneMiner" scene of a world: its block field, and the drill in the yard south of it.
local c, m, stage = import "kit/palette", import "kit/model", import "kit/stage"
local ground, drill, TILE = import "kit/world/ground", import "kit/drill", import("kit/shapes/land").size

-- Blocks are saved by their order, so these numbers must stay as they are in a shipped world.
local COLUMNS, ROWS, SIZE = 26, 19, 0.84
local LEVELS_PER_WORLD = 4

local materials = each(c.grades, function(look) return c.lighter(c.mix(look.stone, look.crystal, 0.4), 0.08) end)
local crystals = each(c.grades, function(look)
  return m.cone { 0.24, 0.34, look.crystal, sides = 4, vary = 0.12, at = { 0.05, 0.98, -0.05 }, turn = { 0, 25, 0 } }
end)

-- Richer rock lies in wavy bands toward the far side.
local function depth_of(column, row)
  local depth = (row - 1 + 1.4 * math.sin(column * 0.55)) / ROWS
  return math.max(1, math.min(LEVELS_PER_WORLD, 1 + math.floor(depth * LEVELS_PER_WORLD)))
end

local function block(world, number)
  local column, row = (number - 1) % COLUMNS + 1, (number - 1) // COLUMNS % ROWS + 1
  local level = (world.index - 1) * LEVELS_PER_WORLD + depth_of(column, row)
  return object "Block" {
    position = { (column - (COLUMNS + 1) / 2) * SIZE, 0, (row - (ROWS + 1) / 2) * SIZE }, scale = { SIZE, 1, SIZE },
    BuildingBlock { level = level, materials = materials, ["模型物体"] = ref "Model" },
    -- It reaches below the ground, where the player's feet look for it.
    BoxCollider { center = { 0, 0.3, 0 }, size = { 1, 1, 1 } },
    object "Model" {
      scale = { 1, 0.75, 1 },
      MeshRenderer { mesh = "models/items/block" }, BoxCollider { trigger = true, center = { 0, 0.5, 0 }, size = 0.9 },
      (column * column * 3 + row * row * 5 + column * row) % 7 == 0 and object "Crystal" { MeshRenderer { mesh = crystals[level] } },
    },
  }
end

-- Painted corners round a parked drill.
local bay_marks = m.group {
  m.box { 0.9, 0.04, 0.16, c.gold, at = { 1.1, 0.03, 2.1 } }, m.box { 0.16, 0.04, 0.9, c.gold, at = { 1.47, 0.03, 1.73 } },
  mirror = "xz",
}

local function yard(place)
  return object "Yard" {
    position = { place.x, stage.ground, place.z },
    object "Marks" { position = { 0, 0, 0.45 }, MeshRenderer { mesh = bay_marks } },
    object "Bays" { active = false, object "Bay" {
      BoxCollider { trigger = true, center = { 0, 1.5, -0.3 }, size = { 2, 3, 1.8 } },
      import("kit/site").ring("Ring", { 0, 0.04, 0 }, { scale = 1.3 }),
      object "Sign" { position = { 0, 1, 0 }, object "Arrow" {
        MeshRenderer { mesh = "models/items/arrow" }, Animator { controller = "animator/props/bob" },
      } },
    } },
  }
end

-- The benchmark asks for several `copies` of each block.
return function(index, copies)
  local world = import("kit/worlds")[index]
  local field = world.field
  -- The field with the row of tiles south of it. The fence keeps the drill off that row's bridges.
  local width, depth = field.width, field.depth + TILE
  return { object "Quarry" {
    object "Grounds" {
      position = { field.x, stage.ground, field.z - TILE / 2 },
      BuildingStoneMiner { ["矿区碰撞"] = ref "Area" },
      object "Area" { BoxCollider { trigger = true, center = { 0, 2, 0 }, size = { width, 6, depth } } },
      object "Fence" {
        active = false,
        each({ -1, 1 }, function(side) return ground.barrier(side * (width + 1) / 2, 0, 1, depth) end),
        ground.barrier(0, -(depth + 1) / 2, width, 1),
      },
    },
    yard(world.yard),
    drill(world.yard.x, stage.ground, world.yard.z),
    object "Blocks" {
      position = { field.x, stage.ground, field.z }, layer = "Block",
      each(COLUMNS * ROWS * (copies or 1), function(number) return block(world, number) end),
    },
  } }
end
