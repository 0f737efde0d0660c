return import "kit/defence_panel" {
  title = "turret", mesh = "models/battle/tower", zoom = 60,
  figures = { "heart", "sword" }, order = { "heart", "sword", "level" },
}
