-- The shop's panel. It opens on the offer; the two views for haggling are switched off.
local ui = import "kit/panel"

local function figure(icon, name, options)
  return ui.row(with({
    gap = 12,
    ui.icon { icon = icon, size = 76 },
    ui.label { name = name, text = "0", style = options.style or "value", font_size = options.font_size, max_width = 240 },
  }, { at = "top", y = options.y }))
end

-- What all the ore fetches at one rate.
local function offer(name, style, extra)
  return ui.well {
    name = name, w = 430, h = 250,
    figure("ore", name .. "Ore", { y = -16, font_size = 52 }),
    ui.image { picture = "pictures/ui/chevron", w = 40, h = 48, turn = -90, y = 6, color = "soft" },
    figure("gold", name .. "Gold", { y = -142, font_size = 68, style = style }),
    extra,
  }
end

local bonus = ui.box {
  name = "Bonus", at = "right", x = -4, y = 8, w = 150, h = 62, turn = -8, color = "red", ui.motion "pulse",
  ui.label { control = "折扣百分比", text = "+100%", color = "white", font_size = 40, w = -20, wrap = false },
}

local offer_view = ui.low_card {
  title = "shop", close = { name = "CloseOffer" },
  ui.row { gap = 30, offer("Plain"), offer("Discount", "good", bonus) },
  ui.row {
    gap = 30,
    ui.pay_button { name = "Sell", w = 430, key = "sell" },
    ui.ad_button { name = "SellForAd", w = 430, key = "sell", shimmer = true },
  },
}

local function rate(ore, gold)
  return ui.row {
    gap = 10, y = 7,
    ui.amount { icon = "ore", control = ore, text = "5", font_size = 44, style = "light" },
    ui.image { picture = "pictures/ui/chevron", w = 28, h = 34 },
    ui.amount { icon = "gold", control = gold, text = "1", font_size = 44, style = "light" },
  }
end

local trade_view = ui.node {
  control = "交易界面", active = false,
  ui.low_card {
    title = "trade_quality", close = "关闭",
    ui.bar { control = "当前品质", max = 18, value = 0, color = "gold" },
    ui.amount { icon = "gold", control = "可兑换金币", text = "0", font_size = 68 },
    ui.row {
      ui.button { control = "加码", key = "trade_raise", w = 280, h = 130 },
      ui.pay_button { control = "确定交易", key = "trade_deal", w = 280, h = 130 },
      ui.ad_button { control = "看广告", key = "trade_best", w = 300, h = 130 },
    },
    ui.row {
      ui.pay_button { control = "折扣拒绝看广告", w = 440, h = 130, rate("折扣价格矿石", "未折扣价格") },
      ui.ad_button {
        control = "折扣看广告", w = 440, h = 130, ui.node { x = 36, rate("折扣价格后", "折扣后金币") },
        ui.label { control = "倒计时优惠", text = "+3min", style = "light", font_size = 32, at = "top_right", x = -10, y = 18, w = 160 },
      },
    },
    ui.text_button { control = "拒绝交易", key = "no_thanks" },
  },
}

local refusal_view = ui.node {
  control = "拒绝界面", active = false,
  ui.backdrop(),
  ui.card {
    title = "shop",
    ui.label { key = "trade_refused", lines = 2, font_size = 52 },
    ui.ad_button { control = "继续交易", key = "trade_continue", w = 600 },
    ui.text_button { control = "放弃交易", key = "trade_give_up" },
  },
}

return ui.panel {
  tables = { nameGameObjectArray = { ["小弹窗"] = {
    ref "Sell", ref "SellForAd", ref "PlainOre", ref "PlainGold", ref "DiscountOre", ref "DiscountGold", ref "CloseOffer",
  } } },
  offer_view, trade_view, refusal_view,
}
