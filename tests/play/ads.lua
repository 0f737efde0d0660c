-- The outside services in the running game: a rewarded ad from the house's panel, and the daily notifications.
local check, shot = require "check", require "shot"

local function count(events, service, name)
  local found = 0
  for _, event in ipairs(events) do
    if event.service == service and event.name == name then found = found + 1 end
  end
  return found
end

game.set_pref("mainCityData_LV", 1)
game.set_pref("Home_newhead", 0)
game.boot()
game.wait_until(function() return game.player() and not game.shown("UILoading") end, 30)
game.wait(5)
local events = game.events()
check.equal(count(events, "event", "game_start"), 1)
check.equal(count(events, "mobile", "RAM"), 1)
check.equal(count(events, "cloud", "enter_game_success"), 1, "the services outlive the start scene")

game.set_pref("TotalOrc", "100000")
local house = game.find("BuildingHome")[1]
game.walk_to(house.zone.x, house.zone.z)
game.wait_until(function() return game.shown("UIMainCity") end, 5)
game.wait(1)
shot("ad_banner")

game.ads { seconds = 5, revenue = 0.02 }
check.equal(game.tap("UIMainCity", "播放广告调用"), true)
game.wait(1.5)
check.equal(game.ad(), "rewarded")
check.equal(game.tap("UIMainCity", "播放广告调用"), false, "the ad covers the panel")
shot("ad_card")
game.wait(4)
check.equal(game.ad(), nil)
check.equal(game.pref("mainCityData_LV"), 2, "the reward")
events = game.events()
check.equal(count(events, "attribution", "ads_success"), 1)
check.equal(count(events, "cloud", "Total_Ads_Revenue_001"), 1)

game.foreground(false)
local pending = game.notifications()
check.equal(#pending, 2)
check.equal(pending[1].id, 5)
check.equal(pending[1].repeats, true)
game.foreground(true)
check.equal(#game.notifications(), 0)
check.fails("no choice", game.ads, { rewarded = "maybe" })
