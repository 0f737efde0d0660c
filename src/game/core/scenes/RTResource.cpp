/*
 * Starts scene loads with a line in the log. A load with a callback runs as a routine on
 * `RTGameStart`, so that component must exist before `LoadSceneAsync` is called and must survive
 * the scene change for the callback to come.
 */
#include "game/core/scenes/RTResource.h"

#include "engine/scene/delayed_call.h"
#include "game/core/util/Util.h"

namespace game {

REGISTER_COMPONENT(RTGameStart);

SceneLoad RTResource::BeginLoad(const std::string& sceneName, LoadMode mode) {
    Util::Log("加载场景[{}],模式:{}", sceneName, mode == LoadMode::single ? "Single" : "Additive");
    return scenes::load(sceneName, mode);
}

void RTResource::LoadScene(const std::string& sceneName, LoadMode mode) {
    BeginLoad(sceneName, mode);
}

void RTResource::LoadSceneAsync(Owner owner, std::function<void()> loadOver, std::string sceneName, LoadMode mode) {
    RTGameStart::I()->start_routine(LoadThenCall(std::move(owner), std::move(loadOver), std::move(sceneName), mode));
}

Routine RTResource::LoadThenCall(Owner owner, std::function<void()> loadOver, std::string sceneName, LoadMode mode) {
    const SceneLoad load = BeginLoad(sceneName, mode);
    while (!load.done()) co_await next_frame();
    co_await next_frame();
    // The owner may have gone during the load; the callback is then dropped.
    if (loadOver && owner.alive()) loadOver();
}

void RTResource::NextFrame(std::function<void()> call) {
    call_after_real(0, no_owner, std::move(call));
}

}  // namespace game
