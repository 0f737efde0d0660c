-- The finger does the walking. This only swings, at any rock or enemy within reach.
local function attack(value) return SetAnimatorBool { object = "$AnimatorObj", name = "attack", value = value } end

local function sees(layers, ahead)
  return MyCanSeeObject {
    selfObject = "$Self", returnedObject = "$Target", fieldOfViewAngle = 360, offset = { 0, 0, ahead },
    objectLayerMask = layers, ignoreLayerMask = { "Everything" },
  }
end

return {
  objects = { "Self", "AnimatorObj", "Target" },
  Selector {
    Sequence {
      -- Reach is measured to a thing's middle, so rocks, being wide, are also looked for from a step ahead.
      Selector { sees({ "Enemy" }, 0.2), sees({ "Rock" }, 1), sees({ "Rock" }, 0) },
      attack(true),
      TurnToTarget { target = "$Target" },
    },
    attack(false),
  },
}
