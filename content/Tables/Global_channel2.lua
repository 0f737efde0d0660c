-- Interstitials come sooner.
local sheets = import "kit/table"

return sheets.global_variant { adsInterval = 90, adi_time = 300 }
