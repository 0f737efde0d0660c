-- The first scene. It shows nothing of its own: the loading screen covers it until the game is ready.
return {
  with(import "UI/UIRoot", { DontDestroyOnLoad {} }),
  object "Backdrop" { Camera { background = "#16283C" } },

  -- The outside services. They need the save object, so the start-up switches them on.
  object "SDK" {
    active = false,
    DontDestroyOnLoad {},
    object "SDKManager" {
      object "Cloud" { RemoteData {}, CloudServicesSdk {} },
      object "Analytics" { AnalyticHelper {} },
      object "EventAnalytics" { active = false, AnalyticDataHelper {} },
      object "Ads" { MediationAdNetwork {}, AdsManager { mAdNetwork = ref "." } },
      object "OpenAds" { OpenAdManager {} },
      object "Device" { DailyPush {}, AndroidTool {} },
      object "AdScreen" {
        layer = "UI",
        Rect {}, Canvas { sorting_order = 100 }, Scaler { reference = { 1080, 1920 } }, AdScreen {},
      },
    },
  },

  import "UI/debug/DebugConsole",
  object "HomeScene" { HomeScene { SDK = ref "SDK", DebugConsole = ref "DebugConsole" } },
}
