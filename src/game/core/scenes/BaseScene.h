/// The base of every scene's controller: it becomes the current scene, waits for the start-up, then sets its scene up.
#pragma once

#include <map>

#include "engine/scene/template.h"
#include "game/core/prelude.h"

namespace game {

class BaseScene : public Component {
public:
    struct SceneInitData {
        std::string sceneName;
        std::map<std::string, Asset<Template>, std::less<>> prefabDic;  ///< Preloaded templates, by path.
    };

    static inline Ref<BaseScene> CurrentScene;  ///< The controller created last.

    /// The current scene's preloaded template of that path, or else the resource store's; null when neither has it.
    static Asset<Template> FindPrefab(std::string_view path);
    /// Portrait, either way up.
    static void SetScreenOrientation();

    virtual std::string SceneName() const = 0;
    /// Runs at creation, right after `CurrentScene` is set.
    virtual void Initialize() {}

    SceneInitData InitData;

protected:
    /// Runs once the start-up is ready. This one reports the scene to `MainScript`.
    virtual Routine StartSetup();

    void on_create() override;
    void on_start() override;

private:
    Routine SetUpWhenReady();
};

}  // namespace game
