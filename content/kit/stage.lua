-- What every scene with an island has: sun, sea and cameras.
local stage = { ground = 2, sea_level = 1.1 }

function stage.sun(fields)
  return object "Directional Light" { Sun(with({ ground_level = stage.ground }, fields)) }
end

function stage.sea(fields)
  return object "Sea" { position = { 0, stage.sea_level, 0 }, Sea(fields or {}) }
end

--- The real camera.
function stage.camera()
  return object "Main Camera" { tag = "MainCamera", position = { 0, 29, -22.5 }, rotation = { 50, 0, 0 }, Camera {} }
end

local function view(name, distance, fields, pitch)
  return object(name) {
    rotation = { pitch or 50, 0, 0 },
    VirtualCamera(with({ priority = 0, distance = distance, damping = 0.35, offset = { 0, 0.8, 0 } }, fields)),
  }
end

local EVERYDAY = 10  -- The priority that a switched view passes on its way up and down.
local ABOVE_PANEL = { screen_point = { 0.5, 0.62 } }

local tremor = { initial = "shake", states = { shake = { loop = true, tracks = { {
  property = "position", relative = true,
  keys = { { 0, 0 }, { 0.05, { 0.22, 0, 0.1 } }, { 0.1, { -0.16, 0, -0.2 } }, { 0.15, { 0.08, 0, 0.2 } }, { 0.2, { -0.2, 0, 0 } }, { 0.25, 0 } },
} } } } }

--- The views, in the order of `CameraType`, and the switcher that drives the real camera with them.
function stage.cameras()
  local slots = {
    object "Normal" {
      view("HomeNormal", 36, { priority = EVERYDAY }),
      with(view("BattleNormal", 40, { priority = EVERYDAY }), { active = false }),
    },
    view("Home", 30, { screen_point = { 0.5, 0.56 } }),
    view("Shop", 30, ABOVE_PANEL),
    view("BattleVictory", 20, ABOVE_PANEL, 38),
    view("群组镜头", 46),
    view("敌人入侵", 34),
    view("新手引导镜头", 33, { damping = 0.8 }),
    view("地震波UI", 44, ABOVE_PANEL),
    with(view("地震波动", 52), { Animator { controller = tremor, enabled = false } }),
    view("推土机镜头", 42),
    view("武器店", 30, ABOVE_PANEL),
    view("家园初始化镜头", 54),
  }
  return object "Cameras" {
    RTMono { nameGameObjectArray = { ["镜头"] = each(slots, function(slot) return ref(slot.name) end) } },
    CameraDirector {},
    CameraManager { PriorityBoostAmount = EVERYDAY },
    slots,
  }
end

return stage
