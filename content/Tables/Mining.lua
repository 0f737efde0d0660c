local sheets, economy = import "kit/table", import "kit/economy"

local GOLDEN_OFFSET, GOLDEN_FACTOR = 100, 4

-- The plain grades, then the same again for when a rock has turned golden.
return sheets.sheet("Rock grades", "id lv DropModel OreModelValue RebirthTime mModel cons LvRebirth AdditionalDrop",
  sheets.grid(2, #economy.chunk_value, function(pass, grade)
    local golden = pass == 2
    return {
      lv = golden and grade + GOLDEN_OFFSET or grade,
      DropModel = golden and 5 or 3,
      OreModelValue = economy.chunk_value[grade] * (golden and GOLDEN_FACTOR or 1),
      RebirthTime = 8, LvRebirth = 12,
      mModel = "map/rocks/grade" .. grade, cons = grade,
      AdditionalDrop = grade >= 3 and "1,4" or "0",
    }
  end))
