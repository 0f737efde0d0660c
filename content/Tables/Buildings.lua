-- Each world's chain of building sites, priced in minutes of mining at the level that each needs.
local sheets, economy, worlds = import "kit/table", import "kit/economy", import "kit/worlds"


local rows = {}
for _, world in ipairs(worlds) do
  local id, priority = 0, 0
  for _, site in ipairs(world.chain) do
    local road = site.road_to and world:find(site.road_to)
    local name = road and road.id or site[1]
    id, priority = id + 1, priority + (site.alongside and 0 or 1)
    rows[#rows + 1] = {
      id = id, worldId = world.index, name = name, priorityID = priority,
      HomeLv = road and road.level or site.level, Fight = site.after_a_fight and 1 or 0,
      Rock = road and 0 or economy.ore(world.index, math.max(site.level, 1), site.minutes),
    }
  end
end

return sheets.sheet("Building sites", "id worldId name priorityID HomeLv Rock Fight", rows)
