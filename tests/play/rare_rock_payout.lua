-- runs: land after_land kill after_kill quit after_quit sail after_sail
-- A rare rock's gold and gems are paid once, in full: when its pieces land, when the app is killed or quits while
-- they fly or lie about, and when the player sails off and leaves them lying. Each ending is checked by the run after it.
local check, shot, play, battle = require "check", require "shot", require "play", require "battle"

local run = ...
local HOUSE, WEAPON = 6, 6

local function gems() return tonumber(game.pref "TotalGemstone" or 0) end
local function pieces() return #game.find "GoldMove" end

-- What the rock of this house is worth: its coins at the value of a chunk, and the first rare rock's two gems.
local function full_payout()
  local grade
  for _, row in ipairs(play.rows "maincity") do
    if row.worldId == 1 and row.lv == HOUSE then grade = row.RareOreGrade end
  end
  local coin = play.rows("Mining")[1].OreModelValue * play.rows("weapon_level_1")[WEAPON].stoneRate
  return play.rows("RareRock")[grade].gold * coin, 2
end
local GOLD, GEMS = full_payout()

local function nothing_owed(when)
  check.equal(game.pref "GoldInFlight", nil, "gold owed " .. when)
  check.equal(game.pref "GemstoneInFlight", nil, "gems owed " .. when)
end

-- Breaks the rock by standing at it, and leaves the player beside it. Returns the gold and gems from before.
local function break_rock()
  battle.skip_ahead { house = HOUSE, dock = true }
  game.set_pref("WeaponData_LV", WEAPON)
  -- The rock stands again, and each break counts as the first, which brings exactly two gems.
  game.set_pref("RareRockDiamond", nil)
  for key in pairs(game.prefs()) do
    if key:find "^RareRock_There_ore" then game.set_pref(key, 1) end
  end
  play.start()
  game.wait(3)
  local rock = play.nearest "BuildingRareRock"
  local before = { gold = play.gold(), gems = gems() }
  game.set_pref("test_before", ("%d %d"):format(before.gold, before.gems))
  game.teleport(rock.x, rock.z + 4)
  game.wait(1.5)
  game.walk_to(rock.x, rock.z + 2, 3)
  game.wait_until(function() return pieces() > 0 end, 8)
  return rock, before
end

-- Steps out of the pieces' reach before they have landed, and waits until they all lie on the ground.
local function walk_away(rock, before)
  game.walk_to(rock.x, rock.z + 12, 3)
  game.wait(2)
  shot "rare_rock_pieces_lying"
  check.equal(play.gold(), before.gold, "gold before the pieces are picked up")
  check.equal(gems(), before.gems, "gems before the pieces are picked up")
  assert(pieces() > GEMS, "the pieces lie about")
end

if run:find "^after_" then
  local gold, gem = game.pref("test_before"):match "(%d+) (%d+)"
  play.start()
  game.wait(2)
  check.equal(play.gold(), gold + GOLD, "gold after the run that " .. run:sub(7) .. "s")
  check.equal(gems(), gem + GEMS, "gems after the run that " .. run:sub(7) .. "s")
  nothing_owed "after a restart"
  return
end

local rock, before = break_rock()
if run == "land" then
  game.walk_to(rock.x, rock.z, 3)
  game.wait_until(function() return pieces() == 0 and gems() >= before.gems + GEMS end, 6)
  game.wait(1)
  check.equal(play.gold(), before.gold + GOLD, "gold of the pieces that landed")
  check.equal(gems(), before.gems + GEMS, "gems of the pieces that landed")
  nothing_owed "once they have landed"
elseif run == "kill" then
  -- Some pieces come to the player where he stands; the rest are still flying or lying.
  game.wait_until(function() return play.gold() > before.gold end, 6)
  assert(play.gold() < before.gold + GOLD and pieces() > 0, "only some of the pieces have landed")
  game.kill()
elseif run == "quit" then
  walk_away(rock, before)
elseif run == "sail" then
  walk_away(rock, before)
  local dock = play.nearest("BuildingBoatHome").zone
  game.teleport(dock.x, dock.z + 3)
  battle.enter_dock()
  assert(pieces() > GEMS, "the pieces still lie on the island")
  check.equal(play.gold(), before.gold, "gold on the way to the dock")
  game.wait(0.5)
  if game.shown "UIPoPup" then play.close_popup() else play.tap("UIBoat", "按钮") end
  battle.await_battle()
  check.equal(play.gold(), before.gold + GOLD, "gold of the pieces left behind")
  check.equal(gems(), before.gems + GEMS, "gems of the pieces left behind")
  nothing_owed "once the island is left"
end
