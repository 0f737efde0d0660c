local sheets, economy = import "kit/table", import "kit/economy"

return sheets.sheet("Blocks of the drill's field", "level stoneValue",
  each(#economy.chunk_value, function(level) return { level = level, stoneValue = economy.chunk_value[level] } end))
