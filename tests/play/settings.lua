-- The app starts, fills the loading bar and shows the HUD, whose settings hold across a restart.
-- runs: first second
local check = require "check"
local run = ...

local switches = { ["背景"] = "Music_Sound", ["音效"] = "Effect_Sound", ["震动"] = "Vibrate_Sound" }

local function is_on(switch)
  check.equal(game.active("UISet", switch .. "[0]"), not game.active("UISet", switch .. "[1]"), "one look at a time")
  return game.active("UISet", switch .. "[1]")
end

local function flip(switch)
  assert(game.tap("UISet", switch .. "[2]"))
  game.wait(0.3)
end

local function heard()
  local names = {}
  for _, name in ipairs(game.sounds()) do names[name] = true end
  return names
end

game.boot()
game.wait_until(function() return game.shown "UILoading" end, 1)
game.wait_until(function() return game.shown "UIOre" end, 15)
check.equal(game.tap("UIOre", "设置音乐"), false, "a tap through the loading screen")
game.wait_until(function() return not game.shown "UILoading" end, 15)
game.wait(3)
local starting_gold = game.asset("Tables/Global"):match "startmoney\t%d+,(%d+)"
check.equal(game.text("UIOre", "总金币"), starting_gold, "the starting gold, granted once")

assert(game.tap("UIOre", "设置音乐"))
game.wait(0.5)

if run == "first" then
  check.equal(heard().bg_home, true, "music")
  for _, switch in ipairs { "背景", "震动", "音效" } do
    check.equal(is_on(switch), true, switch)
    flip(switch)
    check.equal(is_on(switch), false, switch)
    check.equal(game.pref(switches[switch]), 0, switch)
    check.equal(heard()["按钮点击"], true, "the click, by the settings as they were")
  end
else
  check.equal(next(heard()), nil, "a sound since the start")
  for switch in pairs(switches) do check.equal(is_on(switch), false, switch) end
  flip "音效"
  local sounds = heard()
  check.equal(sounds["海浪声"], true, "the waves")
  check.equal(sounds["按钮点击"], nil, "the click that switches effects on")
  flip "背景"
  game.wait_until(function() return heard().bg_home end, 5)
end

local function drag()
  local before = game.player()
  game.touch(270, 150)
  game.step()
  game.touch(400, 150)
  game.wait(0.3)
  game.release()
  game.step()
  return game.player().x ~= before.x
end

check.equal(drag(), false, "steering while the settings are open")
assert(game.tap("UISet", "退出"))
check.equal(drag(), true, "steering afterwards")
