-- The land of the first world, under the name that the level preloads.
return import("map/meadow").road
