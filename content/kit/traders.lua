-- What the traders' buildings and panels share.
local ui, rig = import "kit/panel", import "kit/rig"
local traders = {}

-- In the order of the "pet" table.
traders.pets = { "dog", "fox", "dragon" }
traders.pet_pictures = each(traders.pets, function(name) return "pictures/pets/" .. name end)

-- Someone who stands about, facing the camera unless turned.
function traders.person(name, options)
  return rig.figure(with({ model = "models/people/" .. name, rotation = { 0, 180, 0 } }, options))
end

function traders.zone(name, center, size, options)
  return object(with({ name = name, BoxCollider { trigger = true, center = center, size = size } }, options))
end

-- A dark plate, on which the bright figures of a description can be read. `label` gives the options of its text.
function traders.plate(args)
  return ui.box(with({
    name = "Plate", w = -110, h = 130, color = "#3B4A6B",
    ui.label(with({ color = "white", font_size = 42, w = -40, h = -16 }, args.label)),
  }, ui.pick(args, "at x y w h")))
end

-- One model for each kind of pet, standing on the middle of its parent.
function traders.pet_models(zoom, y)
  return each(traders.pets, function(name, index)
    return ui.model { name = name, list = "宠物模型", mesh = "models/pets/" .. name, zoom = zoom, yaw = 215, y = y, active = index == 1 }
  end)
end

-- The page of `PetRewardPage`. `page` names it, and `close` its button.
function traders.pet_reward(page, close)
  local function badge(control, icon, active)
    return ui.icon { control = control, icon = icon, size = 130, at = "top_right", x = -110, y = -10, active = active, ui.motion "pulse" }
  end
  return ui.node(with(page, {
    active = false,
    ui.backdrop(),
    ui.card {
      title = { control = "解锁新宠物", text = "New pet!" }, w = 880,
      ui.node {
        name = "Stage", h = 440,
        ui.rays { size = 520 }, traders.pet_models(330, -130),
        badge("新宠物", "star", true), badge("等级提上", "arrow_up", false),
      },
      ui.label { control = "宠物等级", style = "heading", text = "Level 1" },
      traders.plate { label = { control = "宠物技能", text = "Speed +10%" } },
      ui.pay_button { control = close, key = "ok" },
    },
  }))
end

-- The template of a `GemOfferPanel`. `holder` names the parent of the `looks`, of which the panel shows one.
function traders.gem_offer(options)
  return ui.panel {
    ui.low_card {
      title = options.title, close = "关闭", y = 124,
      ui.well {
        h = 320,
        ui.node {
          name = "Stage", at = "left", x = 14, size = 310,
          ui.rays { size = 310 }, ui.node { control = options.holder, options.looks },
        },
        ui.label { control = "道具说明", style = "heading", text = "Item", at = "top_right", x = -26, y = -28, w = 510 },
        traders.plate { at = "bottom_right", x = -26, y = 30, w = 510, h = 170, label = { control = "道具属性", text = "+5%" } },
      },
      ui.row {
        name = "Buttons", gap = 30,
        ui.pay_button { control = "获取", w = 420, price = { icon = "gem", control = "金币", text = "0" } },
        ui.ad_button { control = "免费获取", w = 420, key = "free", shimmer = true },
      },
    },
  }
end

-- A row that sells one thing for gold: `icon`, the text `key`, the label `note` under it, and the `button` with its `price`.
function traders.gold_row(row)
  return ui.well {
    name = row.button .. "Row", h = 154,
    ui.icon { icon = row.icon, size = 116, at = "left", x = 26 },
    ui.label { key = row.key, font_size = 50, at = "top_left", x = 164, y = -14, w = 340, align = "left" },
    ui.label(with({ style = "note", at = "bottom_left", x = 164, y = 12, w = 340, h = 64, align = "left" }, row.note)),
    ui.pay_button { control = row.button, at = "right", x = -18, w = 330, h = 130, price = { icon = "gold", control = row.price, text = "0" } },
  }
end

return traders
