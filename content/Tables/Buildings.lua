-- The chain of building sites, the same in each world, priced in minutes of mining at the level that each needs.
local sheets, economy = import "kit/table", import "kit/economy"

local CHAIN = {
  { "house", level = 0, minutes = 0.2 }, { "shop", level = 1, minutes = 0.35 }, { "smithy", level = 2, minutes = 0.2 },
  { "mine1", level = 2, minutes = 0.3 }, { "boat", level = 3, minutes = 0.3 }, { "doctor", level = 3, minutes = 0.3, fight = 1 },
  { "misteryman", level = 4, minutes = 0.4 }, { "pets_room", level = 5, minutes = 0.4 }, { "newmines", level = 6, minutes = 0.5 },
  { "mine2", level = 7, minutes = 0.5 },
  -- Built on battle plots from the battle pot, outside the chain.
  { "turret", level = 0, ore = 20 }, { "barracks", level = 0, ore = 20 },
}

return sheets.sheet("Building sites", "id worldId name priorityID HomeLv Rock Fight",
  sheets.grid(economy.worlds, #CHAIN, function(world, place)
    local site = CHAIN[place]
    return {
      id = place, worldId = world, name = site[1], priorityID = site.ore and 0 or place, HomeLv = site.level,
      Rock = site.ore or economy.ore(world, math.max(site.level, 1), site.minutes), Fight = site.fight or 0,
    }
  end))
