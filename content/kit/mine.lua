-- What the mining machine and the giant rock share.
--   row      "mine1" for the machine, "mine2" for the giant rock
--   parts    its looks; `working` and `resting` are their tracks while the pot fills and once it is full
--   walls    as `site.walls` makes them; `ring` marks where to stand
--   glitter  what shows once it is built
--   pot      where the pot's bubble floats
local site, effects, ui = import "kit/site", import "kit/effects", import "kit/panel"

local function pot_bubble(position)
  return ui.world_canvas {
    name = "Pot", position = position,
    ui.bubble {
      w = 370,
      ui.icon { icon = "ore", size = 76, at = "left", x = 16, y = 4 },
      -- The mine places its label in hundreds of canvas units.
      object "Anchor" {
        position = { 85, 41, 0 }, scale = 100,
        ui.text3d { name = "Fill", text = "0/0", font_size = 0.52, max_width = 2.4, color = "ink", outline = false, faces_camera = false },
      },
    },
  }
end

local beckon = { path = "Pot", property = "scale", ease = "in_out_sine", keys = { { 0, 1 }, { 0.45, 1.14 }, { 0.9, 1 } } }

return function(mine)
  local controller = {
    initial = "mineMin",
    states = {
      mineMin = { loop = true, tracks = mine.working },
      mineMax = { loop = true, tracks = with(mine.resting or {}, { beckon }) },
    },
  }
  return site.building {
    BuildingMine {
      GMin = mine.row == "mine1", m_Rocktext = ref "Fill", EffMine = ref "LevelUp", MineAnimator = ref "Works",
      SpecialEffects = mine.glitter and ref "Glitter", materials = "#FFC933", Pos_drop_out = ref "Outlet",
    },
    row = mine.row, model_field = "Mine", ring = mine.ring,
    model = {
      object "Works" { Animator { controller = controller }, mine.parts, pot_bubble(mine.pot) },
      mine.walls,
      mine.glitter and object "Glitter" { active = false, mine.glitter },
    },
    effects.level_up {},
    object "Outlet" { position = { 0, 0.2, -1.5 } },
  }
end
