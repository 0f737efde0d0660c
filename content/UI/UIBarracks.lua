return import "kit/defence_panel" {
  title = "barracks", mesh = "models/battle/barracks", zoom = 48,
  figures = { "heart", "shield", "clock", "sword" }, order = { "level", "heart", "shield", "clock", "sword" },
}
