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
    },
  },

  import "UI/debug/DebugConsole",
  object "HomeScene" { HomeScene { SDK = ref "SDK", DebugConsole = ref "DebugConsole" } },
}
