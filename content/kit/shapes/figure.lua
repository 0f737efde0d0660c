-- The bodies of people and monsters. They are drawn facing the camera, feet on the ground, and cut into the rig's parts.
local m, c = import "kit/model", import "kit/palette"
local group, box, patch, lathe = m.group, m.box, m.patch, m.lathe

-- The rig's joints, from the ground, and the front of the face.
local figure = { hips = 0.34, shoulder = { 0.33, 0.76, 0 }, leg = 0.14, hand = 0.34, face = -0.33 }

-- Lays a patch on the face; a higher `layer` lies over a lower one.
function figure.mark(outline, color, x, y, layer, options)
  local mark = patch { outline, color, at = { x, y, figure.face - 0.006 * (layer or 1) }, mirror = x ~= 0 and "x", vary = 0 }
  for key, value in pairs(options or {}) do mark[key] = value end
  return mark
end
local mark = figure.mark

function figure.smile()
  return group {
    mark(m.oval(0.058, 0.085), c.ink, 0.15, 1.12), mark(m.oval(0.022, 0.026, 4), c.white, 0.135, 1.155, 2, { glow = true }),
    mark(m.oval(0.05, 0.032, 6), "#FF9C8A", 0.225, 1.0),
    mark({ { -0.07, 0 }, { 0.07, 0 }, { 0.04, -0.055 }, { -0.04, -0.055 } }, "#A03A32", 0, 1.0),
  }
end

function figure.scowl(eye)
  return group {
    mark({ { -0.09, 0.02 }, { 0.1, 0.1 }, { 0.1, -0.04 }, { 0.04, -0.08 }, { -0.06, -0.07 } }, eye or c.yellow, 0.15, 1.16, 1, { glow = true }),
    mark(m.oval(0.032, 0.048, 6), c.ink, 0.14, 1.145, 2),
    mark({ { -0.11, 0 }, { 0.12, 0.09 }, { 0.12, 0.14 }, { -0.11, 0.05 } }, c.ink, 0.15, 1.17, 3),
    mark(m.rectangle(0.34, 0.07), c.ink, 0, 0.98),
    mark({ { -0.04, 0 }, { 0.04, 0 }, { 0.01, 0.12 } }, c.white, 0.12, 0.945, 2),
  }
end

-- The hair that shows below a hat.
function figure.hair(color) return box { 0.78, 0.42, 0.46, color, bevel = 0.1, at = { 0, 0.92, 0.14 } } end

function figure.beard(color)
  return group {
    m.extrude { m.symmetric { { 0, 1.04 }, { 0.2, 1.0 }, { 0.35, 1.08 }, { 0.3, 0.82 }, { 0, 0.66 } }, 0.16, color, at = { 0, 0, -0.3 } },
    patch { m.rectangle(0.12, 0.035), "#A03A32", at = { 0, 0.94, -0.386 } },
  }
end

-- A round hat, pushed back so that the face shows from above.
function figure.hat(profile, colors)
  return lathe { profile, colors, at = { 0, 1.33, 0.02 }, turn = { 10, 0, 0 }, scale = 1.06 }
end

-- A head of hair, or a cap, with a band around it. It fits under a helmet.
function figure.mop(color, band)
  return figure.hat({ { 0.36, -0.06 }, { 0.45, -0.05 }, { 0.45, 0.06 }, { 0.39, 0.2 }, { 0.22, 0.3 }, { 0, 0.32 } }, { band or color, band or color, color })
end

function figure.helmet(color, rim)
  return figure.hat({ { 0.4, -0.07 }, { 0.5, -0.06 }, { 0.49, 0.07 }, { 0.42, 0.23 }, { 0.24, 0.35 }, { 0, 0.38 } },
    { rim or color, rim or color, color })
end

function figure.apron(color)
  return box { 0.44, 0.48, 0.06, color, taper = { 0.7, 1 }, at = { 0, 0.28, -0.215 } }
end

function figure.horns(color, length)
  local knee = { 0.5 + length * 0.25, 1.5, 0 }
  return group {
    m.beam { { 0.28, 1.36, 0 }, knee, 0.13, color, upper = 0.1, sides = 5 },
    m.beam { { knee[1] - 0.04, 1.45, 0 }, { knee[1] + 0.03, 1.5 + length, -0.05 }, 0.11, color, upper = 0, sides = 5 },
    mirror = "x",
  }
end

-- Turns something drawn on the standing figure into a mesh for the rig's body, which faces +z and hangs from the hips.
function figure.worn(shape)
  return group { shape, at = { 0, -figure.hips, 0 }, turn = { 0, 180, 0 } }
end

-- Adds NAME_body, NAME_arm and NAME_leg for the rig to `set`, and NAME, the whole figure in one piece facing the camera.
function figure.add(set, name, look)
  local skin, girth = look.skin or c.skin, look.girth or 1
  local body = group {
    box { 0.56 * girth, 0.5, 0.42, look.shirt, bevel = 0.09, taper = { 0.9, 0.95 }, at = { 0, 0.36, 0 } },
    box { 0.54 * girth, 0.16, 0.41, look.trousers, at = { 0, 0.28, 0 } },
    box { 0.74, 0.64, 0.66, skin, bevel = 0.13, at = { 0, 0.8, 0 }, vary = 0.01 },
    look.face or figure.smile(), group(look.extras or {}),
  }
  local arm = group {
    box { 0.18 * girth, 0.3, 0.2 * girth, look.sleeves or look.shirt, taper = { 0.85, 0.85 }, at = { 0, -0.26, 0 } },
    m.ball { 0.125 * girth, look.gloves or skin, at = { 0, -figure.hand, 0 } },
  }
  local leg = group {
    box { 0.19, 0.26, 0.2, look.trousers, at = { 0, -0.22, 0 } },
    box { 0.23, 0.15, 0.34, look.boots or c.timber, taper = { 0.9, 0.75 }, at = { 0, -figure.hips, 0.04 } },
  }
  set[name .. "_body"], set[name .. "_arm"], set[name .. "_leg"] = figure.worn(body), arm, leg
  set[name] = group {
    body, group { arm, at = figure.shoulder, turn = { 0, 0, 16 }, mirror = "x" },
    group { leg, at = { figure.leg, figure.hips, 0 }, turn = { 0, 180, 0 }, mirror = "x" },
  }
end

return figure
