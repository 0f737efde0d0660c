local harbour = import "kit/harbour"

return object "sign_home" { BuildingSignHome { ["关卡"] = ref "Level" }, harbour.level_board { 0, 0, 0 } }
