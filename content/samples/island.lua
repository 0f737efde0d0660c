-- A small island that shows the style which all content follows.
local rig, land = import "kit/rig", import "kit/shapes/land"

local SEA_LEVEL = -0.9
local TILE = land.size

local function thing(model, x, z, heading, scale)
  return object(model:match "[^/]+$") {
    position = { x, 0, z }, rotation = { 0, heading or 0, 0 }, scale = scale, MeshRenderer { mesh = "models/" .. model },
  }
end

local function tile(form, column, row, heading, scatter)
  local x, z = (column - 0.5) * TILE, row * TILE
  return { thing("meadow/" .. form, x, z, heading), thing("meadow/scatter" .. scatter, x, z) }
end

local function person(name, x, z, heading, hand)
  return rig.figure {
    name = name, model = "models/people/" .. name, position = { x, 0, z }, rotation = { 0, heading, 0 }, scale = 1.15,
    hand = hand and object "Tool" { MeshRenderer { mesh = "models/weapons/" .. hand } },
  }
end

return object "island" {
  object "Camera" { position = { 0, 36.4, -31.6 }, rotation = { 50, 0, 0 }, Camera { field_of_view = 25 } },
  object "Sun" { Sun {} },
  object "Sea" { position = { 0, SEA_LEVEL, 0 }, Sea {} },

  tile("corner", 0, 1, 0, 1), tile("corner", 1, 1, 90, 2),
  tile("corner", 0, 0, -90, 3), tile("plain", 1, 0, 0, 4),
  tile("cape", 1, -1, 180, 1),

  thing("house/look3", 2.4, 6),
  thing("meadow/grove1", -4.3, 7), thing("meadow/tree2", -0.8, 7.7), thing("meadow/path", 1.2, 3, 8), thing("meadow/tree3", 5, 7.6, 40, 0.9),
  thing("meadow/tree2", 5.2, 4.2, 20, 0.8), thing("meadow/bush", 0, 5), thing("meadow/mushrooms", -3.4, 5),
  thing("meadow/fence", 4.6, 3), thing("meadow/flower2", 3.6, 4.3), thing("meadow/flower3", 0.6, 4.2),
  thing("buildings/shop", -3.2, 1.4), person("shopkeeper", -1.3, -0.3, 195), thing("meadow/bush", -4.6, -1.9), thing("meadow/fence", -2.6, -2.6),

  thing("meadow/clearing", 3.9, -0.2), thing("rocks/grade4", 3.9, -0.1), person("player", 1.3, -1.4, 172, "pickaxe11"),
  with(rig.pet "fox", { position = { 2.5, 0, -2.4 }, rotation = { 0, 215, 0 } }),
  thing("meadow/clearing", 2, -4.9, 60, 0.8), thing("rocks/grade5", 2, -4.8, 0, 0.8), thing("meadow/tree1", 4.8, -4.6), thing("meadow/bush", 4.6, -7.6), thing("items/chest", 2.7, -7.3, 15),

  with(thing("buildings/dock", 0, 0, 90), { position = { -1.4, -0.05, -6.2 } }),
  with(thing("vehicles/boat", 0, 0, -72), { position = { -3.6, SEA_LEVEL, -9.4 } }),
}
