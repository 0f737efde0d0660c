-- runs: build killed again
-- The mining machine: built, emptied, upgraded, and filled while playing and while away.
local check, shot, play, economy = require "check", require "shot", require "play", require "economy"
local levels = play.rows "miningMachine"

local function pot() return tonumber(game.pref "MineRock_Num") end
local function level() return (economy.saved "^GMineRock") end

local runs = {}

function runs.build()
  play.skip_ahead { house = 2, stage = 2, ore = 5000, gold = levels[1].upgradeCostGold, built = { "shop", "smithy" } }
  play.start()
  game.wait(6)
  economy.go_near "BuildingMine"
  play.pour_into "BuildingMine"
  game.wait(4)
  play.close_popup()
  check.equal(level(), 1)
  game.wait(1.5)
  check.equal(game.shown "UIMiningMachine", true, "after the announcement")
  shot "mine_built"

  -- It starts full. Stepping out and in again while the ore flies pays nothing more.
  economy.go_near "BuildingMine"
  local full, before, zone = pot(), play.ore(), play.nearest("BuildingMine").zone
  check.near(full, levels[1].capacity, 1)
  for _, z in ipairs { -2, -4.5, -2 } do
    game.teleport(zone.x, play.nearest("BuildingMine").z + z)
    game.wait(0.15)
  end
  check.equal(pot() >= full, true, "saved until it arrives")
  game.wait(9.55)
  check.equal(play.ore() - before, full)
  check.near(pot(), levels[1].miningEfficiency / 6, 1, "ten seconds of digging")

  play.tap("UIMiningMachine", "金币升级")
  check.equal(play.gold(), 0)
  check.equal(game.tap("UIMiningMachine", "金币升级"), false, "without gold")
  play.tap("UIMiningMachine", "广告升级")
  game.wait(2)
  check.equal(level(), 3)
  check.equal(game.text("UIMiningMachine", "说明[2]"), ("Digs %d/min"):format(levels[3].miningEfficiency))
  shot "mine_panel"
  play.tap("UIMiningMachine", "关闭")
  game.wait(2)
  economy.go_near "BuildingMine"

  for _, case in ipairs { { away = 55, minutes = 0 }, { away = -5000, minutes = 0 }, { away = 120, minutes = 2 } } do
    before = pot()
    game.away(case.away)
    check.near(pot() - before, case.minutes * levels[3].miningEfficiency, 3, "away " .. case.away)
  end
  game.set_pref("test_clock", math.floor(game.clock()))
  game.set_pref("test_pot", pot())
end

function runs.killed()
  game.clock(game.pref "test_clock" + 120)
  play.start()
  check.near(pot() - game.pref "test_pot", 2 * levels[3].miningEfficiency, 30, "two minutes closed")
  game.set_pref("test_clock", math.floor(game.clock()))
  game.set_pref("test_pot", pot())
  game.step()
  game.kill()
end

function runs.again()
  game.clock(game.pref "test_clock")
  play.start()
  check.near(pot(), game.pref "test_pot", 30, "the absence is not paid twice")
  game.away(100000)
  check.near(pot(), levels[3].capacity, 3)
  economy.claim_offline()
  economy.go_near "BuildingMine"
  check.near(economy.collect_mine(), levels[3].capacity, 3)
end

runs[...]()
