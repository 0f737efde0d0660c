-- The low card of a building that is upgraded for a price or for an ad. The control names are `UpgradePanel`'s.
local ui = import "kit/panel"

-- `title` is a text key or a label; the unnamed entries are the card's rows; `pay` and `ad` change the two buttons.
return function(options)
  return ui.panel {
    tables = options.tables,
    ui.low_card {
      title = options.title, close = "关闭",
      ui.items(options),
      ui.row {
        name = "Buttons", gap = 30,
        ui.pay_button(with({
          control = "金币升级", w = 430, key = "upgrade", price = { icon = "gold", control = "升级所需要的材料", text = "0" },
        }, options.pay)),
        ui.ad_button(with({ control = "广告升级", w = 430, key = "free", shimmer = { control = "流光特效" } }, options.ad)),
      },
    },
  }
end
