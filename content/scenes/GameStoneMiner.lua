-- An islet for the first block field alone. Its controller loads the field and the drill beside it.
local stage, ground, land = import "kit/stage", import "kit/world/ground", import "kit/shapes/land"
local world = import("kit/worlds")[1]

local field, yard = world.field, world.yard
local width, depth = field.width, field.depth + land.size
local columns, rows = math.floor(width / land.size + 0.5), math.floor(depth / land.size + 0.5)

local function tile(number)
  local column, row = (number - 1) % columns, (number - 1) // columns
  return object "Tile" {
    position = { (column - (columns - 1) / 2) * land.size, 0, (row - (rows - 1) / 2) * land.size },
    MeshRenderer { mesh = "models/meadow/plain" },
    object "Scatter" { MeshRenderer { mesh = "models/meadow/scatter" .. (number + row) % 4 + 1 } },
  }
end

local function shore(side)
  return { ground.barrier(side * (width + 1) / 2, 0, 1, depth), ground.barrier(0, side * (depth + 1) / 2, width, 1) }
end

return {
  stage.camera(), stage.cameras(), stage.sun(), stage.sea(),
  object "Islet" {
    position = { field.x, stage.ground, field.z - land.size / 2 },
    each(columns * rows, tile), ground.floor(width, depth), object "Shore" { each({ -1, 1 }, shore) },
  },
  with(import "map/island_timers", { position = { yard.x, stage.ground, yard.z - 2 } }),
  object "Manager" {
    StoneMinerManger { ["主角出生点"] = { ref "Start" } },
    object "Start" { position = { yard.x - 4.5, stage.ground, yard.z - 1 } },
  },
  object "StoneMinerScene" { StoneMinerScene {} },
}
