-- A sale at the shop that the app does not live to finish: the next run has all the gold that the ore taken so far
-- bought, and the ore that was left is still there. Each sale is killed while its coins fly; the run after it checks.
-- runs: sale_10 paid sale_90 paid ad_40 paid
local check, shot, play, economy = require "check", require "shot", require "play", require "economy"
local run = ...

local ORE = 10003 -- Five ore buy a batch, so three are never sold.
local BATCH = economy.global "RockShopRock"
local SALES = {
  sale_10 = { button = "小弹窗[0]", rate = "RockShopGold", steps = 10 },
  sale_90 = { button = "小弹窗[0]", rate = "RockShopGold", steps = 90, whole = true, shot = "shop_sale_mid" },
  ad_40 = { button = "小弹窗[1]", rate = "ShopdiscountsGold", steps = 40 },
}

local function sell(sale)
  game.set_pref("TotalOrc", tostring(ORE))
  play.start()
  local gold = play.gold()
  play.enter "BuildingShop"
  game.wait_until(function() return game.shown "UIShop" and game.tap("UIShop", sale.button) end, 5)
  -- By ad, the sale begins as the ad closes.
  game.wait_until(function() return play.ore() < ORE end, 5)
  game.set_pref("test_sale", ("%d %d %s"):format(gold, economy.global(sale.rate), sale.whole and "whole" or "part"))
  game.step(sale.steps)
  assert(play.gold() < gold + (ORE - play.ore()) // BATCH * economy.global(sale.rate), "coins are still flying")
  if sale.shot then shot(sale.shot) end
  game.kill()
end

if run == "paid" then
  local gold, rate, extent = game.pref("test_sale"):match "(%d+) (%d+) (%a+)"
  play.start()
  game.wait(1)
  local sold = ORE - play.ore()
  assert(sold > 0 and sold % BATCH == 0, "whole batches were sold: " .. sold)
  if extent == "whole" then check.equal(play.ore(), ORE % BATCH, "ore after the whole sale") end
  check.equal(play.gold(), gold + sold // BATCH * rate, "gold for " .. sold .. " ore")
  check.equal(game.pref "GoldInFlight", nil, "gold still owed")
  shot "shop_sale_restart"
else
  if run == "sale_10" then play.skip_ahead { built = { "shop" } } end
  sell(SALES[run])
end
