-- With a high house and a full purse, every road of the first world comes on sale in turn and can be walked to and bought.
local check, play = require "check", require "play"

local PURSE, TILE = 1000000, 5.98

play.skip_ahead { house = 9, gold = PURSE, built = { "shop" } }
game.ads { interstitial = "none" }
play.start()

-- A finger held toward the sea gets nowhere.
game.touch(270, 500)
game.step()
game.touch(330, 300)
game.wait(5)
game.release()
check.near(game.player().y, 2, 0.05, "the player's height")
assert(game.player().z > -1.5 * TILE, "the player has left the land")

while play.roads_for_sale()[1] do play.buy_road() end

for _, tile in ipairs(play.rows "map") do
  if tile.worldId == 1 and tile.unlockLevel > 0 then check.equal(game.pref(tile.id .. "_IsUnLock"), 1, "tile " .. tile.id) end
end
check.near(game.player().y, 2, 0.05, "the player's height")
