-- The load on a carrier's back, and the templates of everything that the drop pool hands out.
local pickup, ui = import "kit/pickup", import "kit/panel"
local part, prop = pickup.part, pickup.prop

-- Rows are 0.05 apart in a stack's own units, and a stack's scale times a block's is the size of loose ore and coins.
local STACK_SCALE = 7
-- The game attaches this template at (-0.072, -0.6, 0.39); the stacks undo that, so that they stand on the mount.
local LEFT, RIGHT, FLOOR, FRONT, DEPTH = -0.23, 0.375, 0.78, -0.39, 0.47
local TINTS = { "#B4BED6", "#8F9AB8", "#8FE4FA", "#A2ACC6", "#CDD5E6" }

local function stack(number)
  return object("Kong0" .. number) {
    position = { number % 2 == 1 and LEFT or RIGHT, FLOOR, FRONT - DEPTH * ((number - 1) // 2) }, scale = STACK_SCALE,
    -- Blocks take its scale, and its materials in turn.
    number == 1 and object "Drop38" { active = false, scale = 1 / STACK_SCALE, MeshRenderer { materials = TINTS } },
  }
end

local function drop(name, mesh, options) return object(name) { active = false, part(mesh, options) } end

return object "InTheOre" {
  each(6, stack),
  object "KongMove" { position = { 0.07, FLOOR + 1.1, FRONT - DEPTH } },
  object "Drop" {
    active = false,
    Drop_the_mobile { look = ref "Look" },
    object "Look" { scale = 1.2, MeshRenderer { mesh = "models/props/ore_block", material = "#A9B4CC" } },
  },
  object "stone2" { each(4, function(number) return drop("stone" .. number, "models/items/ore", { scale = 0.6 + 0.2 * number }) end) },

  drop("Goldcoin", "models/items/coin", { position = { 0, 0.28, 0 }, rotation = { 20, 0, 0 } }),
  drop("bloodbottle", "models/items/bottle", { scale = 0.7 }),
  drop("diamond1", "models/items/gem", { position = { 0, 0.4, 0 } }),

  prop("purse", "#FFE066", part("models/items/chest", { rotation = { 0, -18, 0 } })),
  prop("diamond", "#E3A0FF", part("models/props/gem_chest", { rotation = { 0, -18, 0 } })),
  prop("masonry", "#8FEFFF", part("models/weapons/super", { position = { -0.3, 0.15, 0 }, rotation = { 30, 90, 30 }, scale = 1.1 })),
  prop("m_Rock2", "#9CFF8A", {
    part("models/items/ore_pile", { scale = 0.65 }),
    ui.text3d { text = "×2", font_size = 0.55, position = { 0.4, 1.1, 0 } },
  }),
  prop("m_Pointer", "#8FD0FF", part("models/props/refresh", { position = { 0, 0.6, 0 }, rotation = { 40, 0, 0 } })),
}
