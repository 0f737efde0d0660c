-- The colours of the world. Models take theirs from here, so that everything looks like one box of toys.
local palette = {
  sea = "#2BB5D9", shallows = "#8FE6E8", grass = "#7CCB4E", sand = "#F2D79B",
  rock = "#8B93A6", stone = "#C5C9D3", slate = "#5E667D", coal = "#3A3F52",
  wood = "#A8703F", plank = "#D39D5F", timber = "#7A4E2D", rope = "#E8CF9A", straw = "#F0C55C",
  wall = "#FFF0CC", roof = "#E2574C", brick = "#C9704F", glass = "#9BE3FA",
  steel = "#CDD7E6", iron = "#717C94", copper = "#E58A4B", gold = "#FFC933", gem = "#C55CF0",
  white = "#FFFFFF", bone = "#F6EED8", ink = "#33261F",
  red = "#E8483F", orange = "#FF9330", yellow = "#FFDD47", green = "#58C043", teal = "#2CC4B0",
  blue = "#3D9BF0", navy = "#35539B", purple = "#8C5BDB", pink = "#FF8FB4", ice = "#8FEFFF", fire = "#FF7A26",
  skin = "#FFD6AC", tan = "#E0A273", brown_skin = "#B0764C",
}

-- Stone and crystal of each ore grade, from the poorest up.
palette.grades = {
  { stone = "#98A0B3", crystal = "#C4F1FA" }, { stone = "#A39488", crystal = "#FF9447" },
  { stone = "#86949C", crystal = "#5FE06B" }, { stone = "#7F8BAD", crystal = "#4DB8FF" },
  { stone = "#9A8088", crystal = "#FF4F5E" }, { stone = "#7D76A0", crystal = "#CF6BFF" },
  { stone = "#5F7C88", crystal = "#3DF2D5" }, { stone = "#CDB9C4", crystal = "#FF7FC0" },
  { stone = "#565064", crystal = "#FF7A26" }, { stone = "#474F78", crystal = "#B8F4FF" },
  { stone = "#485650", crystal = "#C6FF3D" }, { stone = "#E6E3F5", crystal = "#7C6BFF" },
}

-- Each world's land: the ground, its lip over the edge, the cliff below, the beach, and the plants from dark to light.
palette.meadow = {
  ground = "#7CCB4E", patch = "#8DD658", lip = "#5FB244", cliff = "#B98552", beach = "#F2D79B", stone = "#A9B0C0",
  leaf = "#1C8650", bright = "#5CC74E", tuft = "#45A63C", earth = "#DDBE7E", petals = { "#FFFFFF", "#FF8FB4", "#FFDD47" },
}
palette.desert = {
  ground = "#F2CB7E", patch = "#F8D994", lip = "#E3AC5E", cliff = "#CC7448", beach = "#FBE6B4", stone = "#D28F62",
  leaf = "#2F9C62", bright = "#7FD162", tuft = "#9FA23C", earth = "#DFA966", petals = { "#FF6B5E", "#FF8FB4", "#C55CF0" },
}
palette.snow = {
  ground = "#E9F2FC", patch = "#F8FCFF", lip = "#CFE2F7", cliff = "#7C8BAB", beach = "#B5E4F5", stone = "#8E9BB8",
  leaf = "#25786B", bright = "#4FAE8E", tuft = "#6FA5B8", earth = "#C3D6EE", petals = { "#6FB7FF", "#B79CFF", "#FF6B7A" }, cap = "#FFFFFF",
}

local function channels(color)
  return tonumber(color:sub(2, 3), 16), tonumber(color:sub(4, 5), 16), tonumber(color:sub(6, 7), 16)
end

-- The colour that lies `share` of the way from one to the other.
function palette.mix(from, to, share)
  local r1, g1, b1 = channels(from)
  local r2, g2, b2 = channels(to)
  local function between(a, b) return math.floor(a + (b - a) * share + 0.5) end
  return ("#%02X%02X%02X"):format(between(r1, r2), between(g1, g2), between(b1, b2))
end

function palette.lighter(color, share) return palette.mix(color, "#FFFFFF", share or 0.25) end

-- Toward a deep violet rather than black, which would look muddy.
function palette.darker(color, share) return palette.mix(color, "#2A1E3F", share or 0.2) end

return palette
