-- Every battle ends, and gear of its own level wins it with a tower and barracks. The argument is the level.
-- runs: 3 5 13 17
local check, shot, play, battle = require "check", require "shot", require "play", require "battle"

local level = tonumber((...))
battle.skip_ahead { dock = true, level = level }
game.set_pref("WeaponData_LV", level)
game.set_pref("CorseletData_LV", level)
game.set_pref("CorseletData_LV_Island", (level + 1) // 2) -- The healer comes after about every other victory.
play.start()
game.wait(4)
battle.sail()
battle.mine_until(40)
battle.build "tower"
battle.build "barracks"

local least_hp, brawl = 1, 0
local result = battle.fight(400, function()
  local monsters, player = game.monsters(), game.player()
  for _, monster in ipairs(monsters) do check.near(monster.y, 2, 0.5, "the height of a " .. monster.name) end
  if #monsters > 1 and play.distance(player, monsters[#monsters]) < 4 then
    brawl = brawl + 1
    if brawl % 12 == 1 then shot("battle_level" .. level) end
  end
  least_hp = math.min(least_hp, player.hp / player.max_hp)
end)
print(("level %d: %s, health down to %.0f%%"):format(level, result, 100 * least_hp))
check.equal(result, "victory")
check.equal(#game.monsters(), 0, "monsters that outlive the battle")
