-- The motions of the panel kit.

local function only(clip) return { initial = "Play", states = { Play = clip } } end
local function endless(tracks) return only { loop = true, tracks = tracks } end

local opening = {
  { property = "Group.alpha", keys = { { 0, 0 }, { 0.12, 1 } } },
  { property = "Group.interactable", keys = { { 0, true } } },
  { path = "Card", optional = true, property = "scale", keys = { { 0, 0.8 }, { 0.25, 1, "out_back" } } },
}

-- Its buttons stop answering at once, so that a second tap cannot pay or claim again.
local closing = {
  { property = "Group.alpha", keys = { { 0, 1 }, { 0.15, 0, "in_quad" } } },
  { property = "Group.interactable", keys = { { 0, false } } },
  { path = "Card", optional = true, property = "scale", keys = { { 0, 1 }, { 0.15, 0.85, "in_quad" } } },
}

return {
  -- "Appear" serves the panels that are only switched on.
  panel = {
    initial = "Appear",
    states = {
      Appear = { tracks = opening },
      Show = { tracks = opening, events = { { 0.25, "Show" } } },
      Hide = { tracks = closing, events = { { 0.15, "Hide" } } },
    },
  },
  spin = endless { { property = "rotation.z", keys = { { 0, 0 }, { 16, -360 } } } },
  pulse = endless {
    { property = "scale", relative = true, ease = "in_out_sine", keys = { { 0, 1 }, { 0.45, 1.14 }, { 0.9, 1 } } },
  },
  bob = endless {
    { property = "Rect.position.y", relative = true, ease = "in_out_sine", keys = { { 0, 0 }, { 0.5, 18 }, { 1, 0 } } },
  },
  shimmer = endless {
    { path = "Streak", property = "Rect.position.x", keys = { { 0, -240 }, { 0.8, 240 }, { 2, 240 } } },
    { path = "Streak", property = "Graphic.alpha", keys = { { 0, 0 }, { 0.25, 0.45 }, { 0.55, 0.45 }, { 0.8, 0 } } },
  },
}
