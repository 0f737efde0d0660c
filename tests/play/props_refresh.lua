-- Mining an island bare drops the refresh prop, and its ad brings every rock back at once.
local check, play, rocks = require "check", require "play", require "rocks"

play.skip_ahead { house = 1 }
rocks.tune { excavaterock1 = 50, excavatemaxrock1 = 50 }
game.set_asset("Tables/Mining", (game.asset("Tables/Mining"):gsub("\t%d+\tmap/", "\t300\tmap/")))
play.start()
game.wait(3)

local count = #rocks.standing()
for _ = 1, count do
  check.equal(#game.find "PropsToDropMove", 0, "props while a rock stands")
  rocks.finish()
end
game.wait(1.2)
play.walk(play.nearest "PropsToDropMove")
play.tap("UIProp", "大弹窗[1]")
game.wait(3)
check.equal(#rocks.standing(), count, "rocks after the refresh")
assert(game.active("UIProp", "图标倒计时[2]"))
