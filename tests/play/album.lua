-- runs: found claimed
local check, shot, play, economy = require "check", require "shot", require "play", require "economy"

local function slot(page, index, child) return ("Card/%s/Kong/%d%s"):format(page, index, child and "/" .. child or "") end
local function story() return game.active("UICollector", "文本3") end

if ... == "found" then
  play.skip_ahead { house = 4, stage = 4 }
  game.set_pref("Collector_bool1", 1)
  local owned = ""
  for _, piece in ipairs(play.rows "collector") do
    if piece.id <= 4 then owned = owned .. ('{"name":"%s","id":%d,"解锁":1};'):format(piece.name, piece.place) end
  end
  game.set_pref("BuildingCollector", owned)
end
play.start()
game.wait(3)
local zone = play.nearest("BuildingCollector").zone
game.teleport(zone.x + 2.6, zone.z - 0.6)
game.wait(1.5)
check.equal(game.shown "UIDialog", true)
check.equal(game.part("BuildingCollector", "Mark") ~= nil, ... == "found", "the exclamation mark")
shot("collector_" .. ...)
economy.step_into("BuildingCollector", "UICollector")
game.wait(0.5)
check.equal(game.active("UICollector", slot("沉船", 0, "New")), ... == "found")
check.equal(game.tap("UICollector", slot("文明", 3)), false, "the reward of a page with gaps")

if ... == "found" then
  for _, tap in ipairs {
    { "文明", 1, open = false }, { "文明", 0, open = true }, { "文明", 0, open = false }, { "沉船", 2, open = true }, { "沉船", 0, open = true },
  } do
    play.tap("UICollector", slot(tap[1], tap[2]))
    check.equal(story(), tap.open, tap[1] .. tap[2])
  end
  shot "album"

  -- Closing the album forgets the open story.
  play.tap("UICollector", "退出")
  check.equal(game.part("BuildingCollector", "Mark"), nil)
  game.walk_to(zone.x + 2.6, zone.z - 0.6)
  economy.step_into("BuildingCollector", "UICollector")
  play.tap("UICollector", slot("沉船", 0))
  check.equal(story(), true)
  play.tap("UICollector", slot("沉船", 3))
end

check.equal(economy.gems(), play.rows("submarine")[3].award)
check.equal(game.active("UICollector", slot("沉船", 3, "dui")), true)
check.equal(game.tap("UICollector", slot("沉船", 3)), false, "a second claim")
