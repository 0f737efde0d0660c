local ui = import "kit/panel"

return ui.panel {
  animated = false,
  ui.node {
    control = "父节点", MinerJoystick { background = ref "外圆", handle = ref "外圆/遥感", radius = 110 },
    ui.image {
      control = "外圆", active = false, picture = "pictures/ui/disc", size = 320, color = "night", alpha = 0.3,
      ui.image { name = "Rim", picture = "pictures/ui/ring", alpha = 0.85 },
      ui.image { control = "遥感", picture = "pictures/ui/knob", size = 150 },
    },
  },
}
