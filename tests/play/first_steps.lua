-- A new player's first minutes, by real touches alone, and what a second run finds of them.
-- runs: first second
local check, shot, play = require "check", require "shot", require "play"

local function marker()
  for _, thing in ipairs(game.find "Animator") do
    if thing.name == "Marker" then return thing end
  end
end

local function points_afar() return game.shown "UINewhand1" and game.active("UINewhand1", "新手箭头") end

-- Waits until the guide's marker floats above something of that class, and returns that.
local function marked(class)
  local found
  game.wait_until(function()
    local mark = marker()
    for _, thing in ipairs(mark and game.find(class) or {}) do
      if play.distance(mark, thing) < 0.5 then found = thing end
    end
    return found
  end, 10)
  return found
end

local function row(name, matches)
  for _, entry in ipairs(play.rows(name)) do
    if entry.worldId == 1 and matches(entry) then return entry end
  end
end

local function site_cost(name) return row("Buildings", function(site) return site.name == name end).Rock end
local function house(level) return row("maincity", function(entry) return entry.lv == level end) end

local function build_the_house()
  local began = game.clock()
  assert(game.shown "UINewhand", "the first run shows how to steer")
  local rock = marked "BuildingRockParent"
  game.wait(0.4)
  shot "01-arrival"
  play.mine(rock)
  assert(not game.shown "UINewhand", "the first touch hides that")
  while play.ore() < site_cost "house" do play.mine(marked "BuildingRockParent") end

  game.wait_until(points_afar, 2)
  shot "02-pointer"
  play.walk { x = 0, z = 0 }
  local site, ore = marked "BuildingHome", play.ore()
  shot "03-site"
  play.pour_into(site)
  game.wait_until(function() return game.shown "UIPoPup" end, 5)
  assert(game.clock() - began < 60, "the house stands within a minute")
  check.equal(play.house_level(), 1)
  check.equal(play.ore(), ore - site_cost "house", "ore left")
  game.wait(0.5)
  shot "04-house"
  play.close_popup()
  game.wait(1.5)
  shot "05-roads"
  game.wait(4)
  shot "06-doorstep"
  assert(game.player().z < site.z - 1.3, "the house has not risen around the player")
end

local function build_the_shop()
  play.walk { x = 0, z = 0 }
  marked "BuildingShop"
  play.mine_until(site_cost "shop")
  play.pour_into "BuildingShop"
  assert(not game.shown "UIPoPup" and not game.steerable(), "the player watches the shop rise")
  play.close_popup()
  check.equal(game.pref "Shop_lv", 1)
  game.wait(1)
  shot "07-shop"
  assert(not marker(), "the guide has left the finished shop")
end

local function sell_ore()
  play.mine_until(30)
  play.enter "BuildingShop"
  game.wait(0.5)
  shot "08-offer"
  local ore, gold = play.ore(), play.gold()
  local sold, paid = tonumber(game.text("UIShop", "小弹窗[2]")), tonumber(game.text("UIShop", "小弹窗[3]"))
  assert(paid > 0, "the shop makes an offer")
  play.sell()
  check.equal(play.ore(), ore - sold, "ore after the sale")
  check.equal(play.gold(), gold + paid, "gold after the sale")
end

local function buy_a_road()
  local road, gold = assert(play.roads_for_sale()[1]), play.gold()
  play.buy_road(road)
  check.equal(play.gold(), gold - road.row.cost, "gold after the road")
  play.walk { x = (road.x + road.zone.x) / 2, z = (road.z + road.zone.z) / 2 }
  shot "09-new-land"
  game.set_pref("test_road", road.row.id)
end

-- The first prop is a gift, taken wherever the player walks into it.
local took_a_prop, take_prop = false, play.take_prop
function play.take_prop()
  if took_a_prop or not (game.shown "UIProp" and game.active("UIProp", "获得")) then return take_prop() end
  game.wait(0.5)
  shot "10-prop"
  took_a_prop = take_prop()
  game.wait(1.5)
  assert(game.text("UIProp", "图标倒计时[0]"):match "%d%d:%d%d", "the super pickaxe is counting down")
  return true
end

local function take_a_prop()
  play.mine_until(function() return took_a_prop or #game.find "PropsToDropMove" > 0 end)
  if not took_a_prop then play.walk(play.nearest "PropsToDropMove") end
  game.wait_until(function() return took_a_prop or play.take_prop() end, 3)
end

local function upgrade_the_house()
  local price = house(2).UpgradeRequiresOre
  play.mine_until(price)
  play.enter "BuildingHome"
  game.wait(1.2)
  shot "11-upgrade"
  local ore = play.ore()
  play.tap("UIMainCity", "升级调用")
  check.equal(play.house_level(), 2)
  check.equal(play.ore(), ore - price, "ore after the upgrade")
  game.wait(1)
  shot "12-level-2"
  play.tap("UIMainCity", "关闭")

  price = house(2).AdvertisingForOre
  play.mine_until(price)
  play.enter "BuildingHome"
  ore = play.ore()
  play.tap("UIMainCity", "播放广告调用")
  game.wait_until(function() return play.house_level() == 3 end, 10)
  check.equal(play.ore(), ore - price, "ore after the ad")
  play.tap("UIMainCity", "关闭")
  game.wait(8)
  shot "13-level-3"
end

-- Pushes against the coast in eight directions.
local function stay_on_land()
  local ground = game.player().y
  for turn = 0, 7 do
    local x, y = math.cos(turn * math.pi / 4), math.sin(turn * math.pi / 4)
    play.walk { x = 0, z = 0 }
    game.touch(270, 600)
    game.step()
    game.touch(270 + x * 120, 600 + y * 120)
    game.wait(6)
    game.release()
    game.step()
    local here = game.player()
    check.near(here.y, ground, 0.3, "height at the coast")
    local tile = row("map", function(tile)
      local middle = play.place_of(tile)
      return math.max(math.abs(here.x - middle.x), math.abs(here.z - middle.z)) <= play.TILE / 2
    end)
    assert(tile and (tile.unlockLevel == 0 or game.pref(tile.id .. "_IsUnLock") == 1), "the player stands on open land")
  end
end

play.start()
if ... == "first" then
  build_the_house()
  build_the_shop()
  sell_ore()
  buy_a_road()
  take_a_prop()
  upgrade_the_house()
  game.set_pref("test_purse", play.ore() .. " " .. play.gold())
else
  assert(not game.shown "UINewhand", "only the first run shows how to steer")
  check.equal(play.house_level(), 3)
  check.equal(play.ore() .. " " .. play.gold(), game.pref "test_purse", "ore and gold")
  local bought = row("map", function(tile) return tile.id == game.pref "test_road" end)
  for _, road in ipairs(game.find "RoadUnLock") do
    assert(play.distance(road, play.place_of(bought)) > 1, "the bought tile is land")
  end
  game.wait(4)
  shot "14-second-run"
  play.mine_until(10)
  play.enter "BuildingShop"
  assert(game.shown "UIShop", "the shop stands")
  play.enter "BuildingHome"
  check.equal(game.text("UIMainCity", "当前等级"), "Level 3")
  stay_on_land()
end
