-- The scene's countdowns. The rock-refresh prop lands beside this, so it belongs on open ground.
return object "island_timers" {
  GameTimePet {},
  TimeManagement {},
}
