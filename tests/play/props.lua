-- Every kind of prop: as a gift, for an ad on the ground and at the side, and behind an interstitial.
local check, play, rocks, shot = require "check", require "play", require "rocks", require "shot"

local function gems() return tonumber(game.pref "TotalGemstone") end
local function shows(control) return game.active("UIProp", control) end
local function counts_down(text) game.wait_until(function() return shows(text) and game.text("UIProp", text):find "%d:%d" end, 3) end

local function watch_ad(control)
  play.tap("UIProp", control)
  game.wait(4)
  assert(not shows "弹窗界面", "the pop-up closes")
end

local function take_gift(name, countdown)
  rocks.finish()
  game.wait_until(function() return shows "获得" end, 5)
  game.wait(0.5)
  shot("prop_gift_" .. name)
  play.tap("UIProp", "获得")
  counts_down(countdown)
end

-- Steps onto the prop that lies about, and returns the offered amount.
local function step_on_prop(name, view)
  game.wait(1.2)
  local prop = play.nearest "PropsToDropMove"
  game.wait_until(function()
    if not shows(view) then game.walk_to(prop.x, prop.z, 0.3) end
    return shows(view)
  end, 6)
  game.wait(0.5)
  shot("prop_offer_" .. name)
  return tonumber(game.text("UIProp", "金钱"))
end

play.skip_ahead { house = 1 }
rocks.tune { excavaterock = 1, excavatemaxrock = 1, excavaterock1 = 1, excavatemaxrock1 = 1 }
rocks.tune { adi_time = 1, adsInterval = 1, AndPropTime = 0.01 }
game.ads { interstitial = "none" }
play.start()
game.wait(3)
assert(not game.tap("UIProp", "动画[0]"), "the icons wait for their first props")

take_gift("pickaxe", "图标倒计时[0]")

rocks.finish()
local gold, offered = play.gold(), step_on_prop("gold", "大弹窗[1]")
game.ads { rewarded = "skip" }
play.tap("UIProp", "大弹窗[1]")
game.wait(2)
check.equal(play.gold(), gold, "gold after a skipped ad")
game.ads { rewarded = "reward" }
watch_ad "大弹窗[1]"
check.equal(play.gold(), gold + offered, "gold")

rocks.finish()
offered = step_on_prop("gems", "大弹窗[1]")
watch_ad "大弹窗[1]"
check.equal(gems(), offered, "gems")

take_gift("double", "图标倒计时[1]")
take_gift("refresh", "图标倒计时[2]")
play.walk { x = 0, z = 0 }
shot "prop_icons"

watch_ad "Gems/Ad"
check.equal(gems(), offered + 5, "gems of the icon")
for icon = 0, 1 do
  local text = ("图标倒计时[%d]"):format(icon)
  local before = shows(text) and game.text("UIProp", text) or ""
  watch_ad(("动画[%d]"):format(icon))
  assert(game.text("UIProp", text) > before, "an icon's ad adds time")
end

-- After enough missed chests: the plain reward behind an interstitial, or more for an ad.
for choice = 0, 1 do
  game.set_pref("PropsTogoldCointime", 9)
  game.set_pref("PropsToflushNumtime", 9)
  rocks.finish()
  step_on_prop("choice", "大弹窗[2]")
  local before, reward = play.gold() + gems(), tonumber(game.text("UIProp", ("广告显示钱[%d]"):format(choice)))
  play.tap("UIProp", ("广告点击[%d]"):format(choice + 1))
  game.wait(1.6)
  play.walk { x = 0, z = 0 }
  game.wait(3)
  check.equal(play.gold() + gems(), before + reward, "the chosen reward")
end
