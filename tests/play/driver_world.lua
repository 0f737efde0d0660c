-- The driver's calls that look at the world, on a small scene of their own.
-- options: --size 120x200
local check = require "check"

game.set_description("scenes/Start", [[return {
  object "pad" { position = {3, 2, 4}, SphereCollider { trigger = true, center = {1, 0, 0} } },
  object "hidden" { active = false, SphereCollider {} },
  object "rock" { position = {0, 2, 0}, BoxCollider { size = {2, 2, 2} }, SphereCollider { trigger = true, radius = 2 } },
  object "ball" { SphereCollider {} },
}]])
game.boot()
check.equal(game.scene(), "Start")
check.fails("already been booted", game.boot)

local pad, rock, ball, extra = table.unpack(game.find("SphereCollider"))
check.equal(pad.name, "pad")
check.equal(pad.y, 2)
check.equal(pad.zone.x, 4)
check.near(math.sqrt(rock.zone.x ^ 2 + rock.zone.z ^ 2), 1.65, 0.35, "outside the rock but inside its trigger")
check.equal(ball.zone, nil)
check.equal(extra, nil)

local file = os.tmpname()
game.screenshot(file)
local picture = assert(io.open(file, "rb")):read("a")
os.remove(file)
check.equal(("%dx%d"):format(string.unpack(">I4I4", picture, 17)), "120x200", "the picture's size")
assert(game.draw().ms > 0)
