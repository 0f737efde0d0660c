-- The weapons of the "weapon" table. Rocks answer only to the tag "Weapon".
local actor = import "kit/actor"

local function mesh(name) return MeshRenderer { mesh = "models/weapons/" .. name } end

return {
  pickaxe = actor.swung_weapon { name = "Pickaxe", looks = actor.player_looks, radius = 1, tag = "Weapon" },
  miner_pick = actor.swung_weapon { name = "MinerPick", looks = { { "pickaxe1", "pickaxe1" } }, radius = 1, tag = "Weapon" },
  sword = actor.swung_weapon { name = "Sword", looks = { { "sword", "sword" } }, radius = 0.9 },
  bow = object "Bow" {
    RTMono { nameGameObject = { ["箭"] = ref "Arrow" } },
    mesh "bow",
    object "Arrow" { active = false, layer = "Default", mesh "arrow", CharacterController { trigger = true, radius = 0.3, height = 0.6 } },
  },
}
