-- The frame round a battle. Its controller loads the level's map beside it.
return { import("kit/stage").camera(), object "BattleScene" { BattleScene {} } }
