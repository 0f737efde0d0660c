-- Boulders and crystals, and the five piles that make a rock.
local m, c = import "kit/model", import "kit/palette"
local rock = {}

-- Where each pile stands in a whole rock. The last is the big one in the middle, so it is best mined last.
rock.places = { { -0.62, 0, -0.52 }, { 0.6, 0, -0.56 }, { -0.76, 0, 0.42 }, { 0.78, 0, 0.38 }, { 0, 0, 0.12 } }
local SIZES = { { 0.5, 0.62 }, { 0.46, 0.54 }, { 0.5, 0.82 }, { 0.54, 0.9 }, { 0.66, 1.2 } } -- Radius and height.

function rock.boulder(radius, height, color, seed)
  return m.lathe { { { radius * 0.88, -0.1 }, { radius * 1.05, height * 0.42 }, { radius * 0.66, height * 0.9 }, { 0, height } },
    color, sides = 6, jitter = radius * 0.15, seed = seed, turn = { 0, seed * 37, 0 }, tip = c.lighter(color, 0.22), vary = 0.09 }
end

-- Grows from `at`, leaning `lean` degrees toward `heading`.
function rock.crystal(length, color, at, lean, heading)
  local radius = 0.06 + length * 0.13
  return m.lathe { { { radius * 0.7, 0 }, { radius, length * 0.68 }, { 0, length } }, { color, c.lighter(color, 0.4) },
    sides = 5, at = at, turn = { lean or 0, heading or 0, 0 }, vary = 0.1 }
end

-- `richness` from 0 to 1 makes the crystals longer and more.
function rock.pile(number, look, richness)
  local radius, height = table.unpack(SIZES[number])
  local place = rock.places[number]
  local heading = number == 5 and 0 or (place[1] < 0 and -70 or 70) -- Sideways, so that the camera sees their length.
  local length = (0.6 + 0.3 * richness) * (number == 5 and 1.45 or 1)
  local function sprout(share, lean, turn, rise)
    local angle = math.rad(heading + turn)
    local out = radius * lean / 90
    return rock.crystal(length * share, look.crystal, { out * math.sin(angle), height * rise, out * math.cos(angle) }, lean, heading + turn)
  end
  return m.group {
    rock.boulder(radius, height, look.stone, number),
    sprout(1, number == 5 and 6 or 24, 0, 0.76),
    (number == 5 or (richness > 0.2 and number < 3) or richness > 0.6) and sprout(0.72, 42, number == 5 and 100 or -1.9 * heading, 0.7),
    number == 5 and sprout(0.66, 42, -100, 0.72),
  }
end

function rock.whole(look, richness)
  return m.each(#rock.places, function(i) return m.group { rock.pile(i, look, richness), at = rock.places[i] } end)
end

-- A heap of loose ore, `radius` wide at its foot.
function rock.heap(radius, color, crystal)
  local roll = m.dice(3)
  return m.group {
    m.cone { radius * 0.9, radius * 0.62, c.darker(color), sides = 6 },
    m.each(7, function(i)
      local reach, angle = i == 7 and 0 or radius * 0.56, i * 1.05
      return m.ball { radius * roll(0.3, 0.38), i % 3 == 0 and crystal or c.lighter(color, roll(0, 0.25)), jitter = radius * 0.05, seed = i,
        turn = { i * 50, i * 20, 0 }, at = { reach * math.sin(angle), radius * (i == 7 and 0.56 or 0.22), reach * math.cos(angle) } }
    end),
  }
end

return rock
