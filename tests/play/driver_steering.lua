-- The driver's walks and taps hold however early they come and whatever the finger was doing.
local check = require "check"

game.boot()
assert(game.walk_to(1, 1), "a walk that is asked for during the start-up waits for the player")
check.near(game.player().x, 1, 0.3)
game.wait(4)

game.touch(270, 480)
game.release()
game.touch(280, 480)
assert(game.tap("UIOre", "世界地图"))
assert(game.shown "UIWorld", "touches that no step had taken yet do not delay or swallow a tap")
