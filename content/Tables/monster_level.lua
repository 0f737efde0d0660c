-- At level 1 the player hits for 10 and has 150 hit points.
local sheets, economy = import "kit/table", import "kit/economy"

local KINDS = {
  { hp = 20, attack = 3 },    -- Grunt.
  { hp = 14, attack = 3 },    -- Archer.
  { hp = 35, attack = 4 },    -- Splitter.
  { hp = 70, attack = 8 },    -- Brute.
  { hp = 220, attack = 13 },  -- Boss.
}

return sheets.sheet("Monster levels", "id mid level hp attack mat",
  sheets.grid(#KINDS, economy.gear_levels, function(kind, level)
    return {
      mid = kind, level = level,
      hp = economy.strength(KINDS[kind].hp, level), attack = economy.strength(KINDS[kind].attack, level),
      mat = economy.stage_of(level) - 1,  -- One colour for each world.
    }
  end))
