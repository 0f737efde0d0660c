-- Props drop more often.
local sheets = import "kit/table"

return sheets.global_variant { excavaterock = 9, excavatemaxrock = 15 }
