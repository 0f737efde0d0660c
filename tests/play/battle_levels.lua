-- Every battle ends, and gear of its own level wins it without defences. Any level can be given as the argument.
-- runs: 3 5 10 20
local check, shot, play, battle = require "check", require "shot", require "play", require "battle"

local level = tonumber((...))
battle.skip_ahead { dock = true, level = level }
game.set_pref("WeaponData_LV", level)
game.set_pref("CorseletData_LV", level)
game.set_pref("CurrentEnterBattleCount1", 3)
play.start()
game.wait(4)
battle.sail()

local most, least_hp = 0, 1
local result = battle.fight(400, function()
  local monsters, player = game.monsters(), game.player()
  for _, monster in ipairs(monsters) do check.near(monster.y, 2, 0.5, "the height of a " .. monster.name) end
  if #monsters > most and play.distance(player, monsters[1]) < 3 then
    most = #monsters
    shot("battle_level" .. level)
  end
  least_hp = math.min(least_hp, player.hp / player.max_hp)
end)
print(("level %d: %s, health down to %.0f%%"):format(level, result, 100 * least_hp))
check.equal(result, "victory")
check.equal(#game.monsters(), 0, "monsters that outlive the battle")
