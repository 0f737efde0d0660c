-- shot("name") saves name.png in the folder that SKERRY_SHOTS names. Without that variable it draws nothing.
local folder = os.getenv("SKERRY_SHOTS")

return function(name)
  if folder and folder ~= "" then game.screenshot(folder .. "/" .. name .. ".png") end
end
