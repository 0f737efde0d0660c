-- runs: pushed expired
-- A gift of the first props counts as given when it is taken, and only then. One whose pop-up another pickup pushes
-- aside is granted, and so taken: the gift after it comes next. One that lies untouched until it expires is offered
-- again by the next rock.
local check, play, rocks, shot = require "check", require "play", require "rocks", require "shot"

local function shows(control) return game.active("UIProp", control) end
local DOUBLE_ICON = "大弹窗里的图标[1]" -- The gift of double ore, in the pop-up of a gift.

-- A new save whose next gift is double ore, with each rock dropping the next prop.
local function start(tuning)
  play.skip_ahead { house = 1 }
  game.set_pref("mAndaxe", 1)
  game.set_pref("mAndaxediem", 1)
  tuning.excavaterock, tuning.excavatemaxrock, tuning.excavaterock1, tuning.excavatemaxrock1 = 1, 1, 1, 1
  rocks.tune(tuning)
  play.start()
  game.wait(3)
end

local runs = {}

function runs.pushed()
  start {}
  rocks.finish() -- The gold chest.
  game.wait(1.5)
  local chest = play.nearest "PropsToDropMove"
  rocks.finish() -- Away from the chest. The gift flies to the player and holds him on its pop-up.
  game.wait_until(function() return shows "获得" end, 5)
  check.equal(shows(DOUBLE_ICON), true, "the gift of double ore")
  -- Something carries him onto the chest, whose offer takes the gift's place.
  game.teleport(chest.x, chest.z)
  game.wait(0.5)
  check.equal(shows "大弹窗[1]", true, "the chest's offer in the gift's place")
  shot "gift_pushed_aside"
  check.equal(game.pref "mAndaxe2", 1, "the pushed-aside gift counts as taken")
  check.equal(game.text("UIProp", "图标倒计时[1]"):find "%d:%d" ~= nil, true, "double ore runs")
  game.walk_to(0, 0, 3)
  rocks.finish()
  game.wait_until(function() return shows "获得" end, 5)
  check.equal(shows "大弹窗里的图标[2]", true, "the gift of the rock refresh comes next")
end

-- A lifetime shorter than the rest before a gift flies to the player: only a gift that lands at his feet is touched.
function runs.expired()
  game.set_pref("mAndaxegold", 1)
  start { propLifeSeconds = 0.9 }
  rocks.finish()
  local away = rocks.standing()[2]
  game.walk_to(away.x, away.z, 0.7) -- Out of reach of where the gift lands.
  local opened = false
  for _ = 1, 150 do
    opened = opened or shows "弹窗界面"
    game.step()
  end
  check.equal(opened, false, "the first gift is not touched")
  check.equal(#game.find "PropsToDropMove", 0, "the first gift has expired")
  rocks.finish()
  game.wait(1) -- It lands.
  local gift = play.nearest "PropsToDropMove"
  game.wait_until(function()
    if not shows "弹窗界面" then game.walk_to(gift.x, gift.z, 0.1) end
    return shows "弹窗界面"
  end, 1)
  check.equal(shows "获得" and shows(DOUBLE_ICON), true, "the expired gift is offered again")
  play.tap("UIProp", "获得")
  game.wait(0.5)
  check.equal(game.pref "mAndaxe2", 1, "taken")
end

for key in pairs(game.prefs()) do
  game.set_pref(key, nil)
end
runs[...]()
