-- runs: shown quit kill paid again empty
-- options: --seed 2
-- The finds of a dive are rolled once: a quit or a kill on the reward page shows and pays the same amounts at the next start.
-- A saved haul that is not one that the game writes, such as `{}`, is rolled again from the finds, with a warning.
local check, play, economy, shot = require "check", require "play", require "economy", require "shot"

-- The amounts on the reward page, in order, and the pieces as new or as duplicates.
local function amounts()
  local shown = {}
  for entry = 0, 7 do
    local path = ("Card/Rewards/父物体/%d/"):format(entry)
    for _, badge in ipairs { "Image", "Dui" } do
      if game.active("UISubmarine", path .. badge) then shown[#shown + 1] = game.text("UISubmarine", path .. badge .. "/Text") end
    end
    if game.active("UISubmarine", path .. "Chong") then shown[#shown + 1] = "new" end
  end
  return table.concat(shown, " ")
end

local function reward_page(name)
  play.start()
  game.wait(3)
  economy.go_near "BuildingSubmarine"
  economy.board()
  game.wait_until(function() return game.active("UISubmarine", "领取奖励") end, 5)
  shot("dive_rewards_" .. name)
  return amounts()
end

local runs = {}

-- Dives, recalls the submarine, and opens the reward page.
local function dive_and_recall()
  play.start()
  game.wait(3)
  economy.go_near "BuildingSubmarine"
  economy.board()
  economy.dive(2)
  economy.go_near "BuildingSubmarine"
  economy.board()
  game.wait(4)
  economy.tap_sign "Recall"
  game.wait(2.5)
  economy.board()
  game.wait_until(function() return game.active("UISubmarine", "领取奖励") end, 5)
end

function runs.shown()
  play.skip_ahead { house = 4, stage = 4 }
  dive_and_recall()
  shot "dive_rewards_shown"
  game.set_pref("test_shown", amounts())
end -- The script ends on the page, and the game quits.

function runs.quit()
  check.equal(reward_page "after_quit", game.pref "test_shown", "the amounts after a quit")
end

function runs.kill()
  check.equal(reward_page "after_kill", game.pref "test_shown", "the amounts after a quit and a kill")
  game.kill()
end

-- Claims the finds, which must pay what the page shows, once.
local function claim_as_shown(shown)
  local gold, gems = play.gold(), economy.gems()
  local paid = { economy.claim_dive() }
  game.wait(2)
  paid[2], paid[3] = play.gold() - gold, economy.gems() - gems
  print(("shown %s; paid %d ore, %d gold, %d gems"):format(shown, table.unpack(paid)))
  local nonzero = {}
  for _, amount in ipairs(paid) do
    if amount > 0 then nonzero[#nonzero + 1] = tostring(math.floor(amount)) end
  end
  check.equal(shown:gsub(" new", ""), table.concat(nonzero, " "), "what was shown")
  check.equal(game.pref "Building_Submarine_haul", nil, "paid once")
end

function runs.paid()
  local shown = reward_page "before_claim"
  check.equal(shown, game.pref "test_shown", "the amounts after a kill")
  claim_as_shown(shown)
end

function runs.again()
  dive_and_recall()
end

function runs.empty()
  game.set_pref("Building_Submarine_haul", "{}")
  local shown = reward_page "empty_haul"
  local warned = false
  for _, line in ipairs(game.log()) do
    warned = warned or line:find('"Building_Submarine_haul" cannot be read, so the dive\'s finds are rolled again: {}', 1, true) ~= nil
  end
  check.equal(warned, true, "the warning")
  check.equal(shown:find "^%d" ~= nil, true, "the ore rolled again, on the page: " .. shown)
  claim_as_shown(shown)
end

runs[...]()
