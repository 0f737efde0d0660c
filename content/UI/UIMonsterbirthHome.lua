local ui, economy, worlds = import "kit/panel", import "kit/economy", import "kit/worlds"

-- A picture for each island, in the looks of its world.
local pictures = each(economy.worlds * economy.islands_per_world, function(island)
  return "pictures/islands/" .. worlds[(economy.island_stage(island))].theme
end)

return ui.panel {
  name = "UIMonsterbirthHome",
  tables = { nameObjectArray = { ["岛屿素材"] = pictures } },
  ui.backdrop { alpha = 0.2 },
  ui.low_card {
    title = "lair_taken", gap = 24,
    ui.row {
      gap = 30,
      ui.image { control = "岛屿图片", picture = pictures[1], w = 400, h = 300 },
      ui.label { key = "lair_taken_text", lines = 5, w = 420, h = 280, align = "left" },
    },
    ui.pay_button { control = "下一关", key = "ok", w = 500 },
  },
}
