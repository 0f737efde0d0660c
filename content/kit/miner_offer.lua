-- The controls of `MinerOffer`: the miners' places, and the button that hires one.
local ui = import "kit/panel"
local offer = {}

local PLACES = 3
local RIM = "#5D2180"

-- A shadow of a miner for each place, which "Active" covers once it is taken.
function offer.places(options)
  local size = options.size
  return ui.row(with(ui.pick(options, "at x y"), {
    control = "显示状态", gap = 12,
    each(PLACES, function()
      return ui.box {
        name = "Place", size = size, radius = 26, color = "lip",
        ui.icon { icon = "miner", size = size * 0.8, color = "ink", alpha = 0.25 },
        ui.box {
          name = "Active", radius = 26, color = "#BFEBA6", active = false,
          ui.icon { icon = "miner", size = size * 0.8 },
          ui.icon { name = "Check", icon = "check", size = size * 0.42, at = "bottom_right", x = 8, y = -8 },
        },
      }
    end),
  }))
end

local function words(key, options)
  return ui.label(with({ key = key, style = "light", outline = RIM, font_size = 36, w = -50, y = 36, wrap = false }, options))
end

-- Its looks are its first three children: free, for gems, and nobody left.
function offer.button(options)
  return ui.element(options, { name = "下方按钮", control = "下方按钮", w = 400, h = 150 }, {
    ui.sliced("button_gem", { 48, 60, 48, 48 }), Button {},
    ui.node { name = "Free", words "hire", words("free", { name = "Price", font_size = 48, y = -16 }) },
    ui.node {
      name = "Priced", active = false, words "hire",
      ui.icon { icon = "gem", size = 60, x = -40, y = -16 },
      ui.label { name = "value", text = "10", style = "light", outline = RIM, pivot = "left", y = -16, w = 130, align = "left", wrap = false },
    },
    ui.node { name = "Full", active = false, words("all_hired", { font_size = 44, y = 7 }) },
  })
end

return offer
