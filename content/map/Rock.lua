-- The rock slot, under the name that the level preloads.
return import "map/rock_slot"
