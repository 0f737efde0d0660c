-- The font of each language in its four styles. Characters that a font lacks come from the canvas's own list.
local function group(language, font) return { Language = language, Fonts = { font, font, font, font } } end

return {
  defaultFont = "Quicksand",
  FontGroups = {
    group("Thai", "Noto Sans Thai"),
    group("Arabic", "Noto Sans Arabic"),
  },
}
