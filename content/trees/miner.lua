-- A hired miner carries a full bag to his mine, or else works the rock that he has claimed, or else rests.
local function attack(value) return SetAnimatorBool { object = "$AnimatorObj", name = "attack", value = value } end

local him = { selfObj = "$Self", target = "$Target" }

return {
  objects = { "Self", "AnimatorObj", "Target" },
  Selector {
    Sequence { IsMinerGoBack(him), attack(false), MinerSetOff(him), MinerGoBack(him) },
    Sequence {
      MinerGetRockTarget(him),
      MinerSetOff(him),
      Selector {
        Sequence {
          MyCanSeeObject { selfObject = "$Self", targetObject = "$Target", fieldOfViewAngle = 360, ignoreLayerMask = { "Everything" } },
          attack(true),
        },
        attack(false),
      },
    },
    Sequence { attack(false), Halt {} },
  },
}
