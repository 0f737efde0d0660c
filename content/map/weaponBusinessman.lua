local site, traders, ui = import "kit/site", import "kit/traders", import "kit/panel"

local turning = { initial = "Play", states = { Play = { loop = true, tracks = { { property = "rotation.y", keys = { { 0, 0 }, { 4, 360 } } } } } } }

return object {
  BuildingWeaponBusinessman {
    ["碰撞"] = ref "Sales", ["滑动条"] = ref "Breakable", ["打击特效"] = ref "Sparks", ["武器节点"] = ref "Display/Turntable",
    ["牢笼"] = ref "Cage", ["对话框碰撞"] = ref "Talk", ["对话框父节点"] = ref "Speech", playerModel = ref "Rig",
  },
  BoxCollider { trigger = true, center = { 0, 1, 0 }, size = { 2.2, 2, 2.2 } },
  traders.person "weapon_seller",
  site.walls { 0.8, 1.5, 0.8 },
  site.part("Cage", "models/buildings/cage", { position = { 0, -0.14, 0 }, scale = { 1, 1.3, 1 }, site.walls { 1.5, 2, 1.5 } }),
  object "Breakable" {
    active = false,
    ui.hp_bar { position = { 0, 0.1, -1.1 }, w = 190, color = "gold" },
    -- The player swings at whatever is on this layer.
    traders.zone("Target", { 0, 1, 0 }, { 1.5, 2, 1.5 }, { layer = "Enemy" }),
  },
  object "Sparks" {
    active = false, position = { 0, 1.1, 0 },
    Particles {
      burst = 14, shape = "sphere", radius = 0.8, speed = { 3, 5 }, gravity = 12, lifetime = { 0.3, 0.5 }, size = { 0.25, 0.45 },
      spin = { -300, 300 }, picture = "pictures/icons/star",
    },
  },
  object "Display" {
    position = { 1.55, 0, -0.3 },
    site.part("Anvil", "models/buildings/anvil", { scale = 0.8 }),
    object "Turntable" { position = { 0, 0.75, 0 }, Animator { controller = turning } },
  },
  traders.zone("Sales", { 0, 0.75, -2.2 }, { 1.6, 1.5, 0.7 }, { active = false, site.ring("Ring", { 0, 0, -2.2 }) }),
  traders.zone("Talk", { 0, 1, -0.5 }, { 6, 2, 6 }),
  object "Speech" { position = { 0, 2.8, 0.3 } },
}
