-- The frame round a world. Its controller loads the world's own two scenes beside it.
return {
  import("kit/stage").camera(),
  import("kit/road_sale").settings,
  object "LevelScene" { LevelScene {} },
}
