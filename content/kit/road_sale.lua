-- The level's settings, which say how gold drains into a road: `settings` is the scene object that holds them.
return {
  settings = object "配置" {
    RTMono {
      -- Amounts of gold, and the seconds for an amount between each and the next.
      nameStringArray = { ["解锁配置"] = { "5,50,500,5000,1000000000", "1.5,2,2.5,3" } },
      nameGameObject = { ["解锁曲线"] = ref "DrainCurve" },
    },
    -- The share of the gold that each frame leaves undrained, as the time left runs from 1 to 0.
    object "DrainCurve" { AniCure { cure = { { 0, 0 }, { 0.05, 0.7 }, { 0.3, 0.9 }, { 0.9, 0.96 }, { 1, 1 } } } },
  },
}
