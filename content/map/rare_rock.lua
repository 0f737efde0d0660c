local rocks, shapes = import "kit/rocks", import "kit/shapes/rock"

local SIZE = 1.25
local look = { stone = "#5B4494", crystal = "#F25CFF" }

-- A hit puts a pile's object at a fixed place. Each rests above that place, so that the hit drives it into the ground.
local rests = { { 0.88, 0.5, -0.06 }, { 0.3, 0.4, 0.52 }, { -0.48, 0.7, 0.45 }, { 0, 0, 0 }, { -0.91, 0.5, -0.05 } }

local function numbered(name)
  return each(#rests, function(i) return ref(name .. i) end)
end

-- Half buried in a pile, as a promise of what is inside.
local function coin(position, i)
  return object "Coin" { position = position, rotation = { 35, i * 25 - 70, 0 }, scale = 0.85, MeshRenderer { mesh = "models/items/coin" } }
end

local function pile(rest, i)
  local place = shapes.places[i]
  return object("Pile" .. i) {
    position = rest,
    SphereCollider { trigger = true, center = { -rest[1], 0.3, -rest[3] }, radius = 2.4 },
    object("Stone" .. i) {
      position = { place[1] * SIZE - rest[1], -rest[2], place[3] * SIZE - rest[3] }, scale = SIZE,
      MeshRenderer { mesh = "models/rocks/rare_pile" .. i },
      coin(i == 5 and { 0, 0.95, -0.42 } or { place[1] * 0.35, 0.45, -0.36 }, i),
    },
  }
end

return object "rare_rock" {
  BuildingRareRock {
    model = ref "Model", obstacle = ref "Body", Lin_Obj = ref "Landing", SpecialEffects = ref "Burst",
    materials = { "#FFFFFF", { color = "#70D8FF", glow = "#00202C" }, { color = "#FFC070", glow = "#3C1400" } },
  },
  RTMono { nameGameObjectArray = { ["四堆"] = numbered "Pile", ["四堆特效"] = numbered "Hit", ["坐标"] = numbered "Stone" } },
  SphereCollider { trigger = true, radius = 2.4 },
  rocks.bed(1.05),
  object "Ring" { scale = { 2, 1, 2 }, MeshRenderer { mesh = "models/items/ring", material = { color = "#FFC933", unlit = true }, shadows = "none" } },
  object "Model" { scale = 0, object "Stones" { each(rests, pile) }, rocks.sparkle("Glints", "#FFD0FF", { scale = SIZE }) },
  with(rocks.body("Body", 1.1), { active = false }),
  object "Landing" {},
  each(#rests, function(i) return rocks.hit("Hit" .. i, { 0, 1, -0.4 }, look, 1.2) end),
  rocks.hit("Burst", { 0, 0.8, 0 }, look, 2.4),
}
