-- What the signs of a world's drawing stand for.
--   things   what stands on the tile: { template, x, z } from its middle
--   tall     it would hide the zone of a building on the tile behind it
--   zone     the player must see the ground in front of it
--   walk     footpaths meet here
--   deck     its road piece, where that is not land
local legend = {}

local function building(template, ...)
  return { things = { { template }, ... }, tall = true, zone = true }
end

legend.signs = {
  ["@"] = { things = { { "home_stone", 2, 0.9 } }, walk = true },
  H = building("house", { "home_intro" }, { "offline_earnings" }),
  S = building "shop",
  W = building "smithy",
  D = building "doctor",
  V = building "misteryman",
  P = building "pets_room",
  M = building "mine",  -- Whichever kind the world has.
  N = building "Island_Newmine",
  T = building "turret",
  B = building "barracks",
  L = building "Island_EnemyCaveHome",
  C = building "weaponBusinessman",
  K = building "collector",
  J = { things = { { "jianzhu" } }, tall = true },
  Q = { things = { { "boat" }, { "sign_home", 2, -0.4 } }, zone = true, harbour = true },
  U = { things = { { "submarine" } }, deck = "FisherDock", walk = true },
  X = { things = { { "home_raid" } } },

  r = { things = { { "rock_slot" } }, rocks = true },
  R = { things = { { "rock_slot", -1.5, 1.4 }, { "rock_slot", 1.5, -1.4 } } },
  ["*"] = { things = { { "rare_rock" } } },
  p = { walk = true },
  g = { grove = true },
  ["#"] = { field = true },
  A = { walk = true, yard = true },
  ["|"] = { deck = "polySurface3", bridge = true, walk = true },
  ["-"] = { deck = "bridge_across", bridge = true, walk = true },
}

return legend
