-- runs: quit kill taken after
-- A gift counts as given when it is taken: one that a quit or a kill leaves on its pop-up is offered again.
local check, play, rocks, shot = require "check", require "play", require "rocks", require "shot"

local function shows(control) return game.active("UIProp", control) end

-- Mines a rock and returns whether the super pickaxe's gift flies to the player and opens its pop-up.
local function pickaxe_gift(name)
  rocks.finish()
  for _ = 1, 6 * 60 do
    if shows "弹窗界面" then break end
    game.step()
  end
  game.wait(0.5)
  shot("prop_gift_" .. name)
  return shows "获得" and shows "大弹窗里的图标[0]"
end

-- Each rock drops the next of the first props, so that one rock brings the gift under test.
local function start_with_a_gift_a_rock()
  rocks.tune { excavaterock = 1, excavatemaxrock = 1, excavaterock1 = 1, excavatemaxrock1 = 1 }
  play.start()
  game.wait(3)
end

local runs = {}

function runs.quit()
  play.skip_ahead { house = 1 }
  start_with_a_gift_a_rock()
  check.equal(pickaxe_gift "shown", true, "the first gift")
  check.equal(game.pref "mAndaxe", nil, "not given until it is taken")
end -- The script ends on the pop-up, and the game quits.

function runs.kill()
  start_with_a_gift_a_rock()
  check.equal(pickaxe_gift "after_quit", true, "offered again after a quit")
  game.kill()
end

function runs.taken()
  start_with_a_gift_a_rock()
  check.equal(pickaxe_gift "after_kill", true, "offered again after a kill")
  play.tap("UIProp", "获得")
  game.wait_until(function() return game.text("UIProp", "图标倒计时[0]"):find "%d:%d" end, 3)
  check.equal(game.pref "mAndaxe", 1)
end

function runs.after()
  start_with_a_gift_a_rock()
  check.equal(pickaxe_gift "after_taken", false, "a taken gift comes once")
  check.equal(play.nearest("PropsToDropMove") ~= nil, true, "the gold chest that follows it")
end

runs[...]()
