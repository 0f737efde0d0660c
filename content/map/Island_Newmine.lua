local site, effects, ui = import "kit/site", import "kit/effects", import "kit/panel"
local stage, zones = import "kit/stage", import "kit/world/zones"

local DOORSTEP = { 0, 0, -2.15 }
-- Where the miners wait, far enough from the doorstep that their tips stay shut while the panel is open.
local PLACES = { { -2.45, 0, -1.5 }, { 2.45, 0, -1.5 }, { -2.5, 0, 0.9 } }

-- The game moves the label a little to the right when the capacity is long.
local store_sign = ui.world_canvas {
  name = "Store", position = { 0, 2.9, 0.4 }, active = false,
  ui.bubble {
    w = 370,
    ui.icon { icon = "ore", size = 76, at = "left", x = 16, y = 4 },
    object "Line" {
      position = { 10, 39, 0 }, scale = 110,
      ui.text3d { name = "Amount", text = "0/0", font_size = 0.46, max_width = 2.25, color = "ink", outline = false, faces_camera = false },
    },
  },
}

local function loop(path, property, keys)
  return { loop = true, tracks = { { path = path, property = property, relative = true, ease = "in_out_sine", keys = keys } } }
end

-- The mine chugs while there is room in its store; once that is full, its sign begs to be collected.
local working = { states = {
  mineMin = loop("Hall", "scale", { { 0, 1 }, { 0.45, { 0.99, 1.025, 0.99 } }, { 0.9, 1 } }),
  mineMax = loop("Store", "scale", { { 0, 1 }, { 0.35, 1.14 }, { 0.7, 1 } }),
} }

return site.building {
  name = "Island_Newmine",
  BuildingNewines {
    ["碰撞"] = ref "Doorstep", ["已有数量"] = ref "Store", ["击杀进度"] = ref "Line/Amount", ["感叹号"] = ref "Exclamation",
    ["升级特效"] = ref "LevelUp", ["中心点"] = ref "Adit", ["触发碰撞"] = ref "Islands",
    Pos_drop_out = ref "DropOut", MyEff = ref "PileDust", MineAnimator = ref "Works", materials = "#8FE4FA",
    ground_level = stage.ground,
  },
  row = "newmines", model_field = "Newines", ring = DOORSTEP,
  model = {
    object "Works" { Animator { controller = working }, site.part("Hall", "models/buildings/new_mine"), store_sign },
    site.walls({ 3.3, 2.5, 2.3 }, 0.2), site.exclamation { 2.1, 3, 0.3 }, effects.level_up {},
  },
  object "Doorstep" { active = false, position = DOORSTEP, BoxCollider { trigger = true, center = { 0, 0.75, 0 }, size = { 1.6, 1.5, 1.4 } } },
  object "Adit" { position = { -0.15, 0.6, -0.6 } },
  object "DropOut" { position = { 0, 0.2, -1.6 } },
  effects.dust { name = "PileDust" },
  object "Islands" { zones.outposts(each(PLACES, function(place, i) return object("Miner" .. i) { position = place } end)) },
}
