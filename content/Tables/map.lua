-- A row of tiles in each world: the first is open, and each of the others is a road one house level further on.
local sheets, economy = import "kit/table", import "kit/economy"

return sheets.sheet("Tiles", "id worldId mapX mapY unlockLevel cost lv rock_lv island rock_type",
  sheets.grid(economy.worlds, economy.house_levels, function(world, place)
    local stage = place - 1
    return {
      worldId = world, mapX = 0, mapY = stage, unlockLevel = stage, lv = stage, rock_lv = 0, rock_type = 0,
      cost = stage > 0 and economy.gold(world, stage, economy.minutes(world, stage) * economy.share.roads) or 0,
      island = (world - 1) * economy.islands_per_world + 1,
    }
  end))
