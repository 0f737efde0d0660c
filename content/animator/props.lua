-- Endless motions for things in the world.
local function endless(track) return { initial = "Play", states = { Play = { loop = true, tracks = { track } } } } end

return {
  bob = endless { property = "position.y", relative = true, ease = "in_out_sine", keys = { { 0, 0 }, { 0.5, 0.25 }, { 1, 0 } } },
}
