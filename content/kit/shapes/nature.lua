-- Plants and small things that dress the land, and the full set of models that each world's theme has.
local m, c, land = import "kit/model", import "kit/palette", import "kit/shapes/land"
local group, ball, lathe, beam, put = m.group, m.ball, m.lathe, m.beam, m.put
local nature = {}

local function trunk(height) return lathe { { { 0.3, 0 }, { 0.18, 0.25 }, { 0.14, height } }, c.wood, sides = 5 } end

function nature.round_tree(dark, light, fruit)
  local crown = { { 0, 0.8 }, { 0.72, 0.95 }, { 1.0, 1.5 }, { 0.8, 2.12 }, { 0.36, 2.44 }, { 0, 2.5 } }
  return group {
    trunk(1),
    group {
      lathe { crown, dark, sides = 7, jitter = 0.09 },
      ball { 0.55, dark, at = { 0.68, 1.25, -0.4 }, jitter = 0.05 },
      tip = light, vary = 0.05,
    },
    fruit and m.each(3, function(i)
      return ball { 0.13, fruit, at = ({ { -0.5, 1.6, -0.82 }, { 0.2, 2.1, -0.76 }, { -0.66, 2.15, -0.3 } })[i] }
    end),
  }
end

function nature.pine(dark, light, cap)
  return group { trunk(0.7), m.each(3, function(i)
    local radius, y = 1.22 - 0.27 * i, 0.62 * i - 0.1
    local color = c.mix(dark, light, (i - 1) * 0.3)
    return lathe { { { radius * 0.8, y }, { radius, y + 0.1 }, { radius * 0.72, y + 0.42 }, { 0, y + 1.15 } },
      { dark, cap and color or c.lighter(c.mix(color, light, 0.6), 0.08), cap or color }, sides = 6, turn = { 0, 25 * i, 0 }, jitter = 0.04, seed = i }
  end) }
end

function nature.palm(dark, light)
  local frond = m.faces { {
    { { 0, 0, 0 }, { -0.3, 0.14, 0.65 }, { 0, 0.32, 0.65 } }, { { 0, 0, 0 }, { 0, 0.32, 0.65 }, { 0.3, 0.14, 0.65 } },
    { { -0.3, 0.14, 0.65 }, { 0, -0.25, 1.4 }, { 0, 0.32, 0.65 } }, { { 0, 0.32, 0.65 }, { 0, -0.25, 1.4 }, { 0.3, 0.14, 0.65 } },
  }, dark, tip = light, copies = { count = 7, turn = { 0, 360 / 7, 0 } } }
  local function bend(i) return { 0.035 * i * i, 0.56 * i, 0 } end
  return group {
    m.each(4, function(i) return beam { bend(i - 1), bend(i), 0.14, i % 2 == 0 and c.plank or c.wood, upper = 0.2, sides = 5 } end),
    group { frond, ball { 0.17, c.timber, at = { 0.05, -0.08, -0.22 } }, at = bend(4), turn = { 0, 0, -8 } },
  }
end

function nature.cactus(dark, light, bloom)
  local function limb(radius, height, at)
    return lathe { { { radius * 0.85, 0 }, { radius, height - radius }, { radius * 0.6, height - radius * 0.2 }, { 0, height } },
      dark, sides = 6, at = at }
  end
  return group {
    group {
      limb(0.32, 2, { 0, 0, 0 }), limb(0.2, 0.8, { 0.62, 0.8, 0 }), limb(0.19, 0.7, { -0.6, 0.55, 0 }),
      beam { { 0, 0.8, 0 }, { 0.7, 0.92, 0 }, 0.17, dark }, beam { { 0, 0.55, 0 }, { -0.68, 0.67, 0 }, 0.16, dark }, tip = light,
    },
    m.prism { 0.04, 0.15, bloom, upper = 0.18, sides = 5, at = { 0, 1.96, 0 } },
  }
end

function nature.snowman()
  return group {
    ball { 0.55, c.white, detail = 1, at = { 0, 0.42, 0 } }, ball { 0.37, c.white, detail = 1, at = { 0, 1.15, 0 } },
    m.prism { 0.36, 0.13, c.red, sides = 6, at = { 0, 0.84, 0 } },
    beam { { 0, 1.17, -0.3 }, { 0, 1.17, -0.7 }, 0.08, c.orange, upper = 0 },
    m.box { 0.07, 0.09, 0.07, c.ink, at = { 0.13, 1.24, -0.31 }, mirror = "x" },
    m.prism { 0.24, 0.28, c.navy, upper = 0.19, sides = 6, at = { 0, 1.44, 0.05 }, turn = { 12, 0, 0 } },
    beam { { 0.4, 0.7, 0 }, { 0.9, 1.05, 0 }, 0.04, c.timber, sides = 3, mirror = "x" },
  }
end

function nature.bush(theme)
  local function puff(radius, x, z)
    return lathe { { { radius * 0.85, 0 }, { radius, radius * 0.6 }, { radius * 0.6, radius * 1.25 }, { 0, radius * 1.4 } },
      theme.leaf, sides = 6, jitter = 0.04, seed = math.floor(radius * 100), at = { x, 0, z }, tip = theme.bright, top = theme.cap }
  end
  return group { puff(0.45, 0, 0), puff(0.3, 0.48, -0.14), vary = 0.05 }
end

function nature.tuft(theme)
  return group {
    lathe { { { 0.09, 0 }, { 0, 0.34 } }, theme.tuft, sides = 3, at = { 0, 0, 0.05 }, turn = { 24, 0, 0 },
      copies = { count = 3, turn = { 0, 120, 0 } } },
    vary = 0.08,
  }
end

function nature.flower(theme, color)
  return group {
    lathe { { { 0.04, 0 }, { 0, 0.26 } }, theme.leaf, sides = 3 },
    group {
      lathe { { { 0.16, 0.04 }, { 0, 0 } }, color, sides = 5 },
      lathe { { { 0.07, 0.02 }, { 0, 0.08 } }, color == c.yellow and c.orange or c.gold, sides = 4 },
      at = { 0, 0.26, 0 }, turn = { -14, 0, 0 },
    },
  }
end

function nature.stone(theme, radius, seed)
  return lathe { { { radius, 0 }, { radius * 0.72, radius * 0.6 }, { 0, radius * 0.75 } }, theme.stone, sides = 5,
    jitter = radius * 0.14, seed = seed, top = radius > 0.3 and theme.cap, vary = 0.05 }
end

function nature.mushroom()
  return group {
    lathe { { { 0.07, 0 }, { 0.06, 0.18 } }, c.bone, sides = 4 },
    lathe { { { 0.19, 0.16 }, { 0.13, 0.28 }, { 0, 0.32 } }, c.red, sides = 5 },
  }
end

-- Two units long, along x.
function nature.fence(theme)
  local color = theme.cap and c.wood or c.lighter(c.plank, 0.15)
  return group {
    m.box { 0.17, 0.72, 0.17, color, top = theme.cap, taper = { 0.8, 0.8 }, at = { -0.9, 0, 0 }, copies = { count = 3, move = { 0.9, 0, 0 } } },
    beam { { -1, 0.24, 0 }, { 1, 0.26, 0 }, 0.075, c.wood, copies = { count = 2, move = { 0, 0.28, 0 } } },
  }
end

-- A ragged patch of bare earth.
function nature.clearing(theme, radius, seed)
  local roll, corners = m.dice(seed), {}
  for i, p in ipairs(m.oval(radius, radius * 0.86, radius > 1 and 11 or 7)) do
    local reach = roll(0.92, 1.04)
    corners[i] = { p[1] * reach, 0.015, p[2] * reach }
  end
  return m.faces { { corners }, theme.earth }
end

-- Ankle-high dressing for a whole tile, thickest toward its edges. It blocks nothing, so it goes under anything.
function nature.scatter(theme, seed)
  local roll = m.dice(seed)
  return m.each(16, function(i)
    local angle, reach = (i + roll(-0.3, 0.3)) * 2 * math.pi / 16, roll(1.5, 2.65)
    local petal = theme.petals[(i + seed) % 3 + 1]
    local kind, thing = (i + seed) % 5, nature.tuft(theme)
    if kind == 0 then
      thing = group { nature.flower(theme, petal), put(nature.flower(theme, petal), 0.3, 0.15, 0, 0.8) }
    elseif kind == 2 then
      thing = nature.stone(theme, roll(0.13, 0.24), i)
    end
    return put(thing, reach * math.sin(angle), reach * math.cos(angle), roll(-40, 40), roll(0.95, 1.35))
  end)
end

-- Every model of one theme, given its three tall plants.
function nature.theme(theme, trees)
  local set, bush = {}, nature.bush(theme)
  for form in pairs(land.forms) do
    set[form .. "_top"], set[form .. "_side"] = land.top(theme, form), land.side(theme, form)
    set[form] = group { set[form .. "_top"], set[form .. "_side"] }
  end
  for i, tree in ipairs(trees) do
    set["tree" .. i] = m.model { tree }
    set["flower" .. i] = m.model { nature.flower(theme, theme.petals[i]) }
    set["grove" .. i] = m.model {
      put(tree, -0.4, 0.3), put(trees[i % 2 + 1], 0.85, 0.1, 70, 0.68), put(bush, -0.1, -0.75, 20, 0.8),
      put(nature.stone(theme, 0.26, i), -1, -0.5),
    }
  end
  for i = 1, 4 do set["scatter" .. i] = group { nature.scatter(theme, i) } end
  set.bush, set.tuft, set.fence = m.model { bush }, group { nature.tuft(theme) }, m.model { nature.fence(theme) }
  set.pebbles = group { nature.stone(theme, 0.24, 1), put(nature.stone(theme, 0.15, 2), 0.38, -0.1), put(nature.stone(theme, 0.11, 3), 0.1, -0.36) }
  set.boulder = m.model { nature.stone(theme, 0.8, 4), put(nature.stone(theme, 0.42, 5), 0.75, -0.4) }
  set.clearing = nature.clearing(theme, 1.8, 1)
  set.path = m.each(4, function(i) return put(nature.clearing(theme, 0.36, i), i % 2 * 0.3 - 0.15, (i - 2.5) * 0.75, i * 50) end)
  set.mushrooms = group { nature.mushroom(), put(nature.mushroom(), 0.28, -0.12, 30, 0.7) }
  return set
end

return nature
