-- One unit across: it is scaled up as it runs, a hundredfold in width and tenfold in height.
local m = import "kit/model"

local function ring(name, inner, outer, height, color)
  local crest = m.lathe { { { outer, 0.005 }, { outer * 0.7 + inner * 0.3, height }, { inner, 0.005 } }, "#FFFFFF", sides = 48, vary = 0 }
  return object(name) {
    MeshRenderer { mesh = crest, shadows = "none", material = { color = color, unlit = true, two_sided = true, blending = "transparent" } },
  }
end

return object "quake_wave" {
  tag = "Weapon1", -- The rare rock takes no notice of these.
  RoadTidalWave { ["地震"] = ref "." },
  CharacterController { trigger = true, radius = 0.4, height = 1 },
  ring("Front", 0.44, 0.5, 0.2, "#FFF4DCC8"),
  ring("Wake", 0.35, 0.38, 0.12, "#FFC93390"),
  ring("Echo", 0.26, 0.275, 0.08, "#FFF4DC70"),
}
