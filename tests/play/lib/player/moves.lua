-- The player's hands. Every move first deals with whatever has come up on the screen, and is abandoned when that has
-- taken him elsewhere: a voyage, another world, or a death.
local play, save = require "play", require "player.save"
local moves = {}

local GLANCE = 0.2  -- Seconds between two looks at the screen.
local READING = 0.8 -- Seconds that a panel is looked at before a tap.
local PATIENCE = 30 -- Seconds without steering that count as a trap.
local ROCK_REACH = 1.5
local MOST_MISSES = 8

local ELSEWHERE = {}

-- Runs a plan to its end, or until the player finds himself elsewhere.
function moves.try(plan)
  local finished, failure = xpcall(plan, debug.traceback) -- Which passes a table on as it is.
  if not finished and failure ~= ELSEWHERE then error(failure, 0) end
end

-- The screen.

-- The panels that wait for an answer, with the controls to try.
local ANSWERS = {
  { "UIPoPup", "确认" },
  { "UIOfflineEarnings", "关闭" },
  { "UIBattleVictory", "下一关" },
  { "UIBattleFail", "重开", moves_him = true },
  { "UIBattleHomeFail", "重开", moves_him = true },
  { "UIMonsterbirthHome", "下一关" },
  { "UISubmarine", "领取奖励", "开始探索", "Points[0]" },
  { "UIProp", "获得", "广告点击[0]" },
}
-- Those that close as he walks away. They are in the way only while he cannot: in a tutorial, or over one of the above.
local SHOPS = {
  { "UIBlacksmith", "武器升级", "关闭" }, { "UINewines", "下方按钮", "关闭" }, { "UIMainCity", "关闭" }, { "UIShop", "小弹窗[6]" },
  { "UIMiningMachine", "关闭" }, { "UITreatments", "关闭" }, { "UIMysterious", "关闭获得宠物", "关闭" }, { "UMonsterNewines", "关闭" },
  { "UIPet", "关闭", "没有宠物关闭" },
}

-- How often each panel has been answered.
moves.answered = {}

local function is_asking(answer)
  if not game.shown(answer[1]) then return false end
  for i = 2, #answer do
    if game.active(answer[1], answer[i]) then return true end
  end
  return false
end

local function has_question()
  for _, answer in ipairs(ANSWERS) do
    if is_asking(answer) then return true end
  end
  return false
end

-- The controls that a touch would press. A brief message, such as that there are too few gems, has none.
local function controls()
  local paths = {}
  for _, button in ipairs(game.buttons()) do paths[#paths + 1] = button.path end
  return table.concat(paths, "\n")
end

-- Taps the first of these panels' controls that a finger can get at and that answers, and returns its entry. A tap
-- that leaves the panel asking as it was, such as a purchase that he cannot pay for, is no answer: he tries the next
-- control, and the last is the way out.
local function reply(answers)
  for _, answer in ipairs(answers) do
    if is_asking(answer) then
      game.wait(READING)
      for i = 2, #answer do
        local before = controls()
        if game.tap(answer[1], answer[i]) then
          game.wait(GLANCE)
          if not is_asking(answer) or controls() ~= before then
            moves.answered[answer[1]] = (moves.answered[answer[1]] or 0) + 1
            return answer
          end
        end
      end
    end
  end
end

local function is_held()
  return not game.steerable() or game.ad() ~= nil or game.shown "UIMask" or game.shown "UILoading" or has_question()
end

-- Answers and waits until the player is free to move. True if he is somewhere else by then.
function moves.get_free()
  local deadline, moved = game.clock() + PATIENCE, false
  while is_held() do
    assert(game.ad() ~= "rewarded", "a rewarded ad is playing")
    if game.clock() > deadline then error("the player is held, with " .. table.concat(game.panels(), ", ")) end
    moved = moved or game.shown "UIMask" or game.shown "UILoading"
    local answer = not game.ad() and (reply(ANSWERS) or reply(SHOPS))
    moved = moved or answer and answer.moves_him
    game.wait(answer and 2 * GLANCE or GLANCE)
  end
  return moved
end

local function attend()
  if moves.get_free() then error(ELSEWHERE) end
end

-- Stands still for so long, or until `done()`, and returns that.
function moves.wait(seconds, done)
  for _ = 1, math.ceil(seconds / GLANCE) do
    if done and done() then return true end
    game.wait(GLANCE)
    attend()
  end
  return done and done()
end

-- Taps a control of a panel that has been opened on purpose. False if it cannot be tapped.
function moves.tap(panel, control)
  game.wait(READING)
  game.wait_until(function() return not game.ad() end, PATIENCE)
  local tapped = game.shown(panel) and game.tap(panel, control)
  game.wait(GLANCE)
  return tapped
end

-- Walking.

-- Heads for a place for so long, or until `done()`. False if the time ran out.
function moves.head_for(place, seconds, done)
  local deadline = game.clock() + seconds
  repeat
    attend()
    if done and done() then return true end
    if game.walk_to(place.x, place.z, seconds, function() return is_held() or done and done() end) then return true end
    if is_held() then
      local before = game.clock()
      attend()
      deadline = deadline + game.clock() - before
    end
  until game.clock() >= deadline
  return done and done() or false
end

function moves.walk(place, done)
  if not moves.head_for(place, 60, done) then
    local here = game.player()
    error(("there is no way from %.1f, %.1f to %.1f, %.1f"):format(here.x, here.z, place.x, place.z))
  end
end

-- Walks into a zone until `done()`; one in which he already stands he leaves first. Returns whether it is done.
function moves.enter(zone, done)
  if play.distance(game.player(), zone) < 2.2 and not done() then
    local away = play.nearest(game.scene() == "Game" and "BuildingHome" or "BuildingRockParent")
    if play.distance(zone, away) < 6 then away = { x = zone.x + 4, z = zone.z - 3 } end
    moves.head_for(away, 2, function() return play.distance(game.player(), zone) > 3.2 end)
  end
  moves.walk(zone, function() return done() and play.distance(game.player(), zone) < 1.5 end)
  return moves.wait(1, done)
end

-- Opens the panel of a building.
function moves.visit(building, panel)
  return moves.enter(building.zone, function() return game.shown(panel) end)
end

-- Stands still while the ore flows out.
function moves.pour()
  repeat
    local before = save.ore()
    moves.wait(0.6)
  until save.ore() >= before
end

-- Mining.

local function piles_left(rock)
  for _, near in ipairs(game.rocks(4)) do
    if play.distance(near, rock) < 0.1 then return near.piles end
  end
  return 0
end

function moves.mine(rock)
  local here = game.player()
  local share = math.min(ROCK_REACH / math.max(play.distance(here, rock), 0.01), 1)
  local stand = { x = rock.x + (here.x - rock.x) * share, z = rock.z + (here.z - rock.z) * share }
  moves.walk(stand, function() return play.distance(game.player(), rock) < ROCK_REACH + 0.5 end)
  local misses = 0
  repeat
    local piles = piles_left(rock)
    -- He may have come to a stop with his back to it.
    if piles > 0 and not moves.wait(1, function() return piles_left(rock) < piles end) then
      misses = misses + 1
      assert(misses < MOST_MISSES, ("the rock at %.1f, %.1f takes no hits"):format(rock.x, rock.z))
      moves.head_for(rock, 0.2)
    end
  until piles == 0
  moves.wait(GLANCE)
end

return moves
