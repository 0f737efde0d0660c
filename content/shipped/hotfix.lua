-- The hot-fix script. It runs where a scene has an `RTApp`, in a sandbox without files or modules.
--
-- `RTApp` calls these functions of `Client.App`, where they exist with exactly these parameters:
--   Start()  Update()  LateUpdate()  OnApplicationPause(paused)  OnAppliactionFocus(focused)  OnApplicationQuit()
--
-- The script may call, with `path` naming an active scene object:
--   Log(text)
--   RTEvent.onEvent(path, function(type) end)
--   RTEvent.onEventApplication(path, function(type, flag) end)
--   RTEvent.onEventTrigger(path, function(type, other_path, other_tag) end)
--     and likewise onEventCollision, onEventTrigger2D and onEventCollision2D
--   UIEventTriggerListener.onClick(path, function(path, x, y) end)
--     and likewise onPointerDown, onPointerUp, onPointerEnter, onPointerExit, onBeginDrag, onDrag and onEndDrag
--   UIEventTriggerListener.onSelect(path, function(path) end)
--     and likewise onUpdateSelect

Client = { App = {} }

function Client.App.Start()
  Log("Hot-fix script loaded: this version needs no fixes.")
end
