return object "offline_earnings" { BuildingOfflineEarnings {} }
