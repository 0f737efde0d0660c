/// The hot-fix host: runs the shipped script "hotfix.lua" in a sandbox, and forwards the app's life cycle to the
/// functions of its table `Client.App`. A script's errors are logged, and the next frame calls it again.
#pragma once

#include <filesystem>

#include "engine/assets/script.h"
#include "game/core/prelude.h"

namespace game {

class RTApp : public Component {
public:
    /// The one created last.
    static const Ref<RTApp>& I() { return _inst; }

    /// Where the script is. Never the download cache: nothing fetched from a server runs as code.
    std::filesystem::path folder;

private:
    using Method = std::optional<Script::Function>;

    void on_create() override;
    void on_start() override;
    void update() override { Invoke(update_, "Update"); }
    void late_update() override { Invoke(lateUpdate, "Update"); }
    void on_pause(bool paused) override { Invoke(onApplicationPause, "OnApplicationPause", {paused}); }
    void on_focus(bool focused) override { Invoke(onApplicationFocus, "OnApplicationFocus", {focused}); }
    void on_quit() override { Invoke(onApplicationQuit, "OnApplicationFocus"); }

    Routine LoadHotFix();
    /// Offers the script the log, and callbacks for the events of scene objects.
    void InitializeInterpreter();
    void OnHotFixLoaded();
    void OnStart() { Invoke(start, "Update"); }
    /// `label` is what the log calls a failure of this method.
    static void Invoke(const Method& method, std::string_view label, const Script::Values& arguments = {});

    static inline Ref<RTApp> _inst;
    Script appdomain;
    Method start, update_, lateUpdate, onApplicationQuit, onApplicationPause, onApplicationFocus;
};

}  // namespace game
