-- Every island has a row: a new mine keeps its count of miners there even where no lair stands.
local sheets, economy = import "kit/table", import "kit/economy"

local GRUNT, ARCHER, BRUTE = 1, 2, 4

return sheets.sheet("Lairs", "id worldId landId monster stopTime cost wbid",
  each(economy.worlds * economy.islands_per_world, function(island)
    local world, house = economy.island_stage(island)
    local level = economy.gear_level(world, house)
    local monsters = { { GRUNT, level }, { GRUNT, level }, { ARCHER, level } }
    if house >= 6 then monsters[#monsters + 1] = { BRUTE, level } end
    return {
      id = island, worldId = world, landId = island, monster = sheets.lists(monsters, ";", ","), stopTime = 2,
      cost = economy.ore(world, house, 0.6), wbid = world,
    }
  end))
