-- The frame round a battle. Its controller loads the level's map beside it.
local stage = import "kit/stage"

return { stage.camera(), stage.cameras(), object "BattleScene" { BattleScene {} } }
