local ui = import "kit/panel"

local function reward(icon, control)
  return ui.well {
    name = "Reward", w = 270, h = 220,
    ui.node {
      name = "Amount",
      ui.icon { icon = icon, size = 124, y = 34 },
      ui.label { control = control, style = "value", text = "0", y = -62, w = 240 },
    },
  }
end

local function star(x, y, size, turn) return ui.icon { icon = "star", at = "top", pivot = "center", x = x, y = y, size = size, turn = turn, free = true } end

return ui.panel {
  name = "UIBattleVictory",
  ui.backdrop { alpha = 0.3 },
  ui.rays { control = "背景屋", size = 1400 },
  ui.low_card {
    title = "battle_victory", gap = 24,
    star(-170, 104, 130, 18), star(170, 104, 130, -18), star(0, 138, 176),
    ui.row { reward("gold", "金币数"), reward("gem", "砖石"), reward("ore", "矿石") },
    ui.row {
      ui.button { control = "下一关", key = "battle_claim", w = 390 },
      ui.ad_button { control = "双倍奖励", key = "battle_claim_double", w = 440, shimmer = true },
    },
  },
}
