-- The HUD in three scripts, below a notch.
-- runs: English Arabic Thai
local check, shot = require "check", require "shot"
local language = ...

local titles = { English = "Settings", Arabic = "الإعدادات", Thai = "ตั้งค่า" }

game.device { language = language, notch = 44 }
game.boot()
game.wait(1.5)
shot("title_" .. language)
game.wait_until(function() return game.shown "UIOre" end, 15)
game.wait_until(function() return not game.shown "UILoading" end, 15)
game.wait(3)
shot("hud_notch_" .. language)
check.equal(game.active("UIOre", "世界地图"), true, "the map button")
check.equal(game.active("UIOre", "世界按钮红点"), false, "its red dot")

-- Where the settings button would reach without a notch, there is nothing.
game.touch(495, 935)
game.step()
game.release()
game.step()
check.equal(game.shown "UISet", false, "a touch on the notch")

assert(game.tap("UIOre", "设置音乐"))
game.wait(0.5)
check.equal(game.text("UISet", "Card/Ribbon"), titles[language])
shot("settings_" .. language)
