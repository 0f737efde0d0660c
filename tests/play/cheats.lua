-- runs: cheat after
-- Every control of the cheat panel, by touch: first while the start-up waits for it, then on the island.
local check, play, shot = require "check", require "play", require "shot"

local PANEL = "UIJinshouzhi"

local function value(row) return game.text(PANEL, "Card/父节点/" .. row .. "/输入/Text") end
local function press(row) return game.tap(PANEL, "Card/父节点/" .. row .. "/切换按钮") end
local function title() return game.text(PANEL, "Card/Ribbon") end
local function gems() return tonumber(game.pref "TotalGemstone" or 0) end

local function enter(row, text)
  assert(game.tap(PANEL, "Card/父节点/" .. row .. "/输入"))
  for _ = 1, #value(row) do
    game.key "backspace"
    game.step()
  end
  game.type(text)
  game.step()
  assert(press(row))
end

local function refused(row, text)
  enter(row, text)
  game.wait(0.6)
  check.equal(game.text("UITips", "提示"), "输入格式错误")
  shot("cheats_refused")
end

if ... == "after" then
  play.start()
  game.key "tab"
  game.step()
  check.equal(game.shown(PANEL), false, "without the debug setting")
  check.equal(game.pref "OtherChannel", "2.0.7default")
  check.equal(play.gold(), 5000000000 - 50, "the gold was saved")
  return
end

play.skip_ahead {}
game.setting("debug", true)
game.boot()
game.wait_until(function() return game.shown(PANEL) end, 10)
game.wait(3)
check.equal(game.scene(), "Start", "the start-up waits")
shot("cheats_start")

local cohorts = play.rows "Channel"
for turn = 0, #cohorts do
  assert(press "Cohort")
  check.equal(value "Cohort", cohorts[turn % #cohorts + 1].Name)
  check.equal(game.pref "OtherChannel", value "Cohort")
end

local titles = {}
for cell in game.asset("Tables/Languages"):match("\ncheats\t([^\n]+)"):gmatch "[^\t]+" do titles[#titles + 1] = cell end
for turn = 0, #titles do
  assert(press "Language")
  check.equal(title(), titles[turn % #titles + 1], value "Language")
  if value "Language" == "Thai" then shot("cheats_thai") end
end
check.equal(value "Language", "English")

enter("Gold", "5000000000")
enter("Gold", "-50")
refused("Gold", "abc")
check.equal(play.gold(), 5000000000 - 50)

local had = gems()
enter("Gems", "7")
check.equal(gems(), had + 7)
check.equal(game.shown "UITips", false, "the next press takes the refusal away")

enter("Ore", "30")
check.equal(play.ore(), 30)
play.tap("UIConfirmShowAd", "关闭按钮")

check.equal(value "Ads", "打开")
assert(press "Ads")
check.equal(value "Ads", "关闭")
check.equal(press "Props", false, "there is no island yet")

play.tap(PANEL, "退出")
game.wait_until(function() return game.player() and not game.shown "UILoading" end, 30)

game.key "tab"
game.step()
check.equal(value "Ads", "关闭", "the ad switch lasts")
refused("Props", "1.5")
enter("Props", "9")
check.equal(value "Props", "5")
enter("Props", "-1")
play.tap(PANEL, "退出")
game.key "tab"
game.step()
check.equal(value "Props", "5", "a negative kind changes nothing")
shot("cheats_island")
