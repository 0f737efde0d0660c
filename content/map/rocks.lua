-- The rocks that a slot can hold, "map/rocks/grade1" and up.
local c, rocks, shapes = import "kit/palette", import "kit/rocks", import "kit/shapes/rock"
local set = {}

local REACH = 2.3 -- Every pile takes hits this far from the rock's middle, so that no swing in range goes wide.
local chunk_colors = each(c.grades, function(look) return c.mix(look.crystal, look.stone, 0.15) end)
local gold = { color = "#D9A326", glow = "#8C5C00" }

local function numbered(name)
  return each(#shapes.places, function(i) return ref(name .. i) end)
end

local function pile(grade, i)
  local x, _, z = table.unpack(shapes.places[i])
  return object("Pile" .. i) {
    position = shapes.places[i],
    MeshRenderer { mesh = ("models/rocks/grade%d_pile%d"):format(grade, i), material = "#FFFFFF" },
    SphereCollider { trigger = true, center = { -x, 0.5, -z }, radius = REACH },
  }
end

for grade, look in ipairs(c.grades) do
  set["grade" .. grade] = object("rock" .. grade) {
    BuildingRock {
      LV = grade, MateLV = grade, model = ref "Model",
      materials = chunk_colors, materials1 = "#FFFFFF", ["金色矿石"] = { gold }, ["特效金色"] = ref "Golden",
    },
    RTMono {
      nameGameObject = { ["寻路碰撞"] = ref "Body" },
      nameGameObjectArray = { ["矿堆"] = numbered "Pile", ["特效"] = numbered "Hit", ["碰撞"] = numbered "Box" },
    },
    SphereCollider { trigger = true, radius = 2.4 },
    object "Model" { scale = 0, object "Stones" { each(#shapes.places, function(i) return pile(grade, i) end) } },
    -- The boxes hang from the body, so that they are gone with it and stay still while the model shakes.
    with(rocks.body("Body", 1.05), {
      each(shapes.places, function(place, i)
        return object("Box" .. i) { layer = "Default", position = place, BoxCollider { center = { 0, 0.5, 0 }, size = { 0.4, 1, 0.4 } } }
      end),
    }),
    each(shapes.places, function(place, i)
      return rocks.hit("Hit" .. i, { place[1], 0.55, place[3] }, look, i == #shapes.places and 1.7 or 1)
    end),
    rocks.sparkle("Golden", "#FFFFFF", { active = false }),
  }
end

return set
