-- The panel kit: `local ui = import "kit/panel"`. docs/panels.md describes it.
local ui = {}
for _, part in ipairs { "basics", "controls", "frames", "world" } do
  for name, value in pairs(import("kit/ui/" .. part)) do ui[name] = value end
end
return ui
