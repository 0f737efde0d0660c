-- The backstop interstitial comes sooner.
local sheets = import "kit/table"

return sheets.global_variant { adi_baoshou_time = 5, adi_baoshou_time2 = 3 }
