-- The canvases of the window stack, and their camera. Each is sorted above the game's panels and below ads.
local ui = import "kit/panel"

local function layer(name, order)
  return object(name) { Rect {}, Canvas { sorting_order = order }, Scaler { reference = { 1080, 1920 } }, ui.safe_area {} }
end

return object "WindowRoot" {
  layer = "GUI",
  DontDestroyOnLoad {},
  WindowRoot {
    mMainCanvas = ref "Main", mSubWindowCanvas = ref "SubWindow", mPopupCanvas = ref "Popup",
    mMsgBoxCanvas = ref "MessageBox", mCommonCanvas = ref "Common", mGuideCanvas = ref "Guide",
  },
  -- Its order puts it after the panels' camera, so that its mask decides which canvases are drawn.
  object "UICamera" { Camera { screen = true, order = 1 } },
  layer("Main", 40), layer("SubWindow", 50), layer("Popup", 60),
  layer("MessageBox", 70), layer("Common", 80), layer("Guide", 90),
}
