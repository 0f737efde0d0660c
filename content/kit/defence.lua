-- Towers and barracks. Each is a function of the template's name and, at home, its row in the "Buildings" table.
local site, effects, ui, m = import "kit/site", import "kit/effects", import "kit/panel", import "kit/model"
local defence = {}

local RANGE_RING = m.lathe {
  { { 1, 0.04 }, { 0.985, 0.04 } }, "#FFFFFF", sides = 3, arc = 6, glow = true, vary = 0, copies = { count = 36, turn = { 0, 10, 0 } },
}

-- The game sets how long the puffs live.
local function emitter(position, look)
  return object "Damage" {
    position = position, ui.mark(nil, "特效"),
    Particles(with({
      enabled = false, shape = "cone", angle = 14, radius = 0.2, size_over_life = { { 0, 0.5 }, { 0.4, 1 }, { 1, 0 } },
    }, look)),
  }
end
local function smoke(position) return emitter(position, { rate = 7, speed = { 1.6, 2.4 }, size = { 0.9, 1.3 }, color = "#3C3844D0" }) end
local function fire(position)
  return emitter(position, { rate = 12, speed = { 0.6, 1.1 }, size = { 0.5, 0.8 }, colors = { "#FFDD47", "#FF9330", "#FF5A2E" } })
end

local function zone(name, radius)
  return object(name) { ui.mark(name), SphereCollider { trigger = true, radius = radius } }
end

-- `kind` has its `class` with that one's own fields, `model_field`, `range_unit`, the parts that show while it is
-- `standing`, and further `items` for the root.
local function building(name, row, kind)
  return site.building {
    with(kind.class, { BaoZa = ref "Explosion", mTheStrike = ref "Strike", Circle_2 = ref "Range" }),
    name = name, row = row, model_field = kind.model_field,
    collider = SphereCollider { trigger = true, center = { 0, 0.65, 0 }, radius = 3 },
    model = {
      object "Standing" {
        ui.mark(nil, "死亡关闭"),
        kind.standing,
        object "Walls" { CapsuleCollider { center = { 0, 1, 0 }, radius = kind.radius, height = 5 }, UpdateGraphs {} },
        object "Range" {
          active = false,
          object "Ring" {
            scale = { kind.range_unit, 1, kind.range_unit },
            MeshRenderer { mesh = RANGE_RING, material = { unlit = true, color = "#FFFFFF90" }, shadows = "none" },
          },
        },
      },
      site.part("Ruin", "models/battle/rubble", { active = false, ui.mark(nil, "死亡关闭") }),
    },
    zone("攻击范围", 2.5), zone("修复范围", 2.4),
    effects.level_up { ui.mark "升级特效" },
    effects.explosion { position = { 0, 0.8, 0 }, scale = 1.7 },
    with(import("effects").hit, { name = "Strike", active = false, position = { 0, 0, -0.6 }, scale = 1.3 }),
    kind.items,
  }
end

function defence.tower(name, row)
  return building(name, row, {
    class = BuildingTower { mTowerObj = ref "Head", Pant = ref "Muzzle" },
    model_field = "Tower_Obj", range_unit = 5.1176, radius = 1,
    standing = {
      site.part("Tower", "models/battle/tower"),
      site.part("Head", "models/battle/cannon", {
        position = { 0, 2.1, 0 }, rotation = { 0, 150, 0 }, object "Muzzle" { position = { 0, 0.62, 0.95 } },
      }),
      ui.hp_bar { control = "血量物体", position = { 0, 3.9, 0 }, w = 200, bar = { control = "滑动条" } },
      smoke { -0.6, 2, -0.6 }, smoke { 0.7, 1.6, -0.4 }, fire { 0.2, 1.5, -1 },
    },
  })
end

function defence.barracks(name, row)
  local company = ui.world_canvas {
    name = "Company", position = { 0, 4.1, 0 }, ui.mark(nil, "显示画面"),
    ui.row {
      y = 44, gap = 6,
      ui.icon { control = "停止生成小兵", icon = "shield", size = 54 },
      ui.label { control = "小兵生成容量", style = "light", text = "2/2", font_size = 44, max_width = 120 },
    },
    ui.bar {
      control = "小兵生成速度", y = -26, w = 200, h = 18, color = "#4DB2FF", track = "#2A2230",
      ui.label { name = "Training", style = "light", font_size = 32, y = -32, w = 300, h = 44, wrap = false },
    },
  }
  return building(name, row, {
    class = BuildingBarracks { StopText = ref "Training", dogface_sprites = { "pictures/icons/shield", "pictures/icons/exclaim" } },
    model_field = "Barracks_Obj", range_unit = 5, radius = 1.2,
    standing = {
      site.part("Barracks", "models/battle/barracks"),
      ui.hp_bar { position = { 0, 4.1, 0 }, w = 200, bar = { control = "进度条" }, ui.mark(nil, "显示画面") },
      company,
      -- Two smokes for each of the three stages, then a fire for each.
      each({ { -0.9, 1.4, -0.6 }, { -0.5, 1.9, 0.4 }, { 0.9, 1.4, -0.6 }, { 0.5, 1.9, 0.4 }, { 0, 2.2, -0.7 }, { 0, 2.2, 0.7 } }, smoke),
      each({ { -0.9, 1.3, -0.9 }, { 0.9, 1.3, -0.9 }, { 0, 2.1, -1 } }, fire),
    },
    items = { DogfaceManger {}, object "Door" { position = { 0, 0, -2 }, ui.mark "出生点" } },
  })
end

return defence
