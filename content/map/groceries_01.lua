-- The shop, under the name that the level preloads.
return import "map/shop"
