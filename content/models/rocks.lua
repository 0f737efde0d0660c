-- The rocks of every grade: whole, pile by pile, and as the chunk that flies out of them.
local m, c, rock = import "kit/model", import "kit/palette", import "kit/shapes/rock"
local set = {}

local function add(name, look, richness)
  set[name] = m.model { rock.whole(look, richness) }
  for i = 1, #rock.places do set[name .. "_pile" .. i] = m.model { rock.pile(i, look, richness) } end
  set[name .. "_chunk"] = m.ball { 0.22, c.mix(look.crystal, look.stone, 0.25), jitter = 0.04, vary = 0.1 }
end

for grade, look in ipairs(c.grades) do add("grade" .. grade, look, (grade - 1) / (#c.grades - 1)) end
add("golden", { stone = "#F7B21E", crystal = "#FFF07A" }, 0.7)
add("rare", { stone = "#5B4494", crystal = "#F25CFF" }, 1.4)

return set
