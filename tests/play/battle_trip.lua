-- A first trip with the starting gear: the dock, defences, a victory, the sign, a second victory, and home.
local check, shot, play, battle = require "check", require "shot", require "play", require "battle"

local function events(name)
  local found = {}
  for _, event in ipairs(game.events()) do
    if event.service == "event" and event.name == name then found[#found + 1] = event.properties end
  end
  return found
end

battle.skip_ahead { ore = 2000 }
play.start()
game.wait(4)

play.build "BuildingBoatHome"
check.equal(game.pref "BoatHome_lv", 1)
game.wait(3)
shot "dock"

battle.enter_dock()
local home_ore = play.ore()
play.close_popup()
battle.await_battle()
check.equal(game.scene(), "GameBattle")
check.equal(game.text("UIBattleProgress", "关卡"), "Level 1")
check.equal(game.shown "UIWarn", true, "the first battle is announced")
check.equal(battle.ore(), 0, "the home ore stays behind")
check.equal(#game.find "BuildingSign", 0, "no way on before the victory")
shot "battle_start"

battle.mine_until(40)
battle.build "tower"
battle.build "barracks"
check.equal(#game.find "BuildingBattleUnbuild", 0)
check.equal(game.pref "Tower_NumbattleIsland_turrent_MBattle110", "0", "the tower is paid for, under a key of its own")
check.equal(game.pref "Barracks_NumbattleIsland_training_MBattle111", "0")

local turns = 0
check.equal(battle.fight(120, function()
  turns = turns + (#game.monsters() > 0 and 1 or 0)
  if turns == 8 then shot "battle_fight" end
end), "victory")
check.equal(battle.level(), 2)
check.equal(battle.entries(), 2)
shot "battle_victory"

local row, gold, ore = play.rows("battle")[1], play.gold(), battle.ore()
battle.claim(true)
game.wait(3)
check.equal(play.gold() - gold, 2 * row.PassReward, "gold for the ad")
check.equal(battle.ore() - ore, 2 * row.PassReward2, "ore for the ad")
check.equal(#game.find "BuildingTower" + #game.find "BuildingBarracks", 0, "the defences go with the battle")
check.equal(#game.find "BuildingTreatmentsForIsland", 1, "the healer comes after the first victory")
shot "battle_exits"

-- On by the sign, where the first wave is called early.
battle.go_on()
check.equal(game.text("UIBattleProgress", "关卡"), "Level 2")
local started = game.clock()
battle.call_wave(game.find("BuildingMonsterbirth")[1])
game.wait(0.5)
assert(#game.monsters() > 0 and game.clock() - started < 15, "the wave comes when it is called")
check.equal(battle.fight(120), "victory")
battle.claim()

battle.go_home()
check.equal(game.pref "FirstGoBattle", 1)
check.equal(play.ore(), home_ore, "nothing was added to the pile")
shot "home_pile"
local booty = battle.ore()
battle.collect_pile()
check.near(play.ore(), home_ore + booty, 20, "both pots")
check.equal(battle.ore(), 0)
check.equal(#game.find "BuildingHomeStone", 0)

local entered = events "level_in"
check.equal(#entered, 2, "battles entered")
