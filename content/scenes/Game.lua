-- The frame round a world. Its controller loads the world's own two scenes beside it.
local stage = import "kit/stage"

return {
  stage.camera(),
  object "配置" {
    RTMono {
      -- Paying for a road: amounts of gold, and the seconds that it takes from each to the next.
      nameStringArray = { ["解锁配置"] = { "0,20,200,2000,1000000000000", "1,1.3,1.6,2" } },
      nameGameObject = { ["解锁曲线"] = ref "解锁曲线" },
    },
    -- The share of what is owed that is still owed after a step, by the share of the time that is left.
    object "解锁曲线" { AniCure { cure = { { 0, 0 }, { 0.08, 0.8 }, { 0.4, 0.955 }, { 1, 1 } } } },
  },
  object "LevelScene" { LevelScene {} },
}
