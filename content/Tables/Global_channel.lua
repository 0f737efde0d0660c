-- Interstitials are locked for a day.
local sheets = import "kit/table"

return sheets.global_variant { adi_time = 86400 }
