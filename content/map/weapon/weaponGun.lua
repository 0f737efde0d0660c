-- The player's weapon, under the name that the level preloads.
return import("weapons").pickaxe
