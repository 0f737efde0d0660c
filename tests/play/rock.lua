-- A rock is mined to its end and rises again; later one turns golden; then the quake wave takes them all.
local check, play, rocks, shot = require "check", require "play", require "rocks", require "shot"

play.skip_ahead { house = 1 }
rocks.tune { goldfirst = 0.3, excavaterock1 = 50, excavatemaxrock1 = 50, adi_time = 1, adsInterval = 1 }
play.start()
game.wait(3)

local rock = rocks.standing()[1]
local row = play.rows("Mining")[rock.grade]
check.equal(rock.piles, 5)
rocks.approach(rock)
game.wait_until(function() return rocks.at(rock).piles == 2 end, 5)
for frame = 1, 3 do
  game.step(frame == 1 and 3 or 6)
  shot("rock_hit" .. frame)
end
game.wait_until(function() return rocks.at(rock).piles == 0 end, 3)
game.wait(0.15)
shot "rock_finish"
play.walk(rock) -- For the chunks that fell on its far side.
play.walk { x = 0, z = 0 }
game.wait(2)
check.equal(play.ore(), 5 * row.DropModel * row.OreModelValue, "ore of one rock")
assert(table.concat(game.sounds(), " "):find "Rock[12]", "hits are heard")
check.equal(rocks.at(rock).piles, 0, "piles while it waits")
game.wait_until(function() return rocks.at(rock).piles == 5 end, row.RebirthTime)

game.wait(10)
rocks.finish(rock)
play.walk { x = 0, z = 0 }
game.wait_until(function() return rocks.at(rock).golden and rocks.at(rock).piles == 5 end, 5)
game.wait(1)
shot "rock_golden"

local ore = play.ore()
game.offer_quake()
game.wait(1.2)
shot "quake_panel"
game.ads { interstitial = "none" }
assert(game.tap("UITidalWave", "升级按钮说明"))
game.wait(0.95)
shot "quake"
game.wait(2)
check.equal(#rocks.standing(), 0, "rocks left at home")
game.wait(2)
assert(play.ore() > ore + 4 * 5 * row.DropModel, "the ore of every rock comes home")
assert(game.walk_to(0, -2, 3), "steering is back")
