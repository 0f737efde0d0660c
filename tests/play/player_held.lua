-- runs: mine smithy
-- The test player gets out from under a building's panel that opens over a gift's pop-up and covers it. A tap that
-- leaves the panel as it was, such as a hire without the gems or a weapon bought at the smithy, is no answer: he goes
-- on to the panel's other controls, and closes it last.
local check, fights, moves, play, rocks = require "check", require "fights", require "player.moves", require "play", require "rocks"
local run = ...

-- A late save with no gems, gold for three weapons and ore for a lair's mine, whose next rock drops a gift.
for key in pairs(game.prefs()) do
  game.set_pref(key, nil)
end
local sites, mine_price, weapons = {}, 0, play.rows "weapon_level_1"
for _, site in ipairs(play.rows "Buildings") do sites[#sites + 1] = site.name end
for _, row in ipairs(play.rows "monster_land") do mine_price = math.max(mine_price, row.worldId == 1 and row.cost or 0) end
local gold = weapons[1].coin + weapons[2].coin + weapons[3].coin
play.skip_ahead { house = 9, stage = 9, ore = mine_price, gold = gold, built = sites }
game.set_pref("Weapon_lv", 1)
for island = 1, 6 do game.set_pref(island .. "_IsCaveUnLock", 1) end
for _, step in ipairs { "mAndaxe", "mAndaxegold", "mAndaxediem" } do game.set_pref(step, 1) end
rocks.tune { excavaterock = 1, excavatemaxrock = 1, excavaterock1 = 1, excavatemaxrock1 = 1 }
play.start()

-- Breaks the rock nearest to a building. Its gift flies after him, and its pop-up opens a second or two later.
local function break_rock_by(building)
  local rock
  for _, near in ipairs(game.rocks()) do
    if near.piles > 0 and (not rock or play.distance(near, building) < play.distance(rock, building)) then rock = near end
  end
  game.teleport(rock.x, rock.z - 4)
  rocks.approach(rock)
  game.wait_until(function() return rocks.at(rock).piles == 0 end, 15)
end

local panel
if run == "mine" then
  -- He turns a lair into a mine, which rises under him: its panel opens and covers the pop-up.
  panel = "UINewines"
  local lair = play.nearest "BuildingMonsterbirthHome"
  break_rock_by(lair)
  game.teleport(lair.x, lair.z - 4.5)
  fights.convert_lair(lair)
else
  panel = "UIBlacksmith"
  local smithy = play.nearest "BuildingWeapon"
  break_rock_by(smithy)
  game.teleport(smithy.x - 2.6, smithy.z - 2.6)
  game.walk_to(smithy.zone.x, smithy.zone.z, 1.5)
  game.wait_until(function() return game.active("UIProp", "获得") end, 5)
end
check.equal(game.shown(panel) and game.active("UIProp", "获得"), true, "the building's panel over the gift's pop-up")
check.equal(game.tap("UIProp", "获得"), false, "the gift's pop-up is covered")

moves.get_free()
check.equal(game.steerable(), true, "free")
check.equal(game.pref "mAndaxe2", 1, "the gift is taken")
check.equal(game.shown(panel), false, "the building's panel is closed")
check.equal(game.pref "TotalGemstone" or "0", "0", "gems")
check.equal(play.gold(), run == "mine" and gold or gold - weapons[1].coin, "gold, after one weapon at the smithy and none at the mine")
