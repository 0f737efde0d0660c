local ui, traders = import "kit/panel", import "kit/traders"

return ui.panel {
  ui.low_card {
    title = "doctor", close = "关闭",
    traders.gold_row { icon = "heart", key = "heal", note = { key = "heal_text" }, button = "回复血量", price = "所需金币" },
    traders.gold_row {
      icon = "shield", key = "armour", note = { control = "盔甲等级", key = "armour_text" }, button = "盔甲升级", price = "盔甲升级所需金币",
    },
  },
}
