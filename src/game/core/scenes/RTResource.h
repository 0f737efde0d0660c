/// Scene and asset loads that leave a line in the log or finish on a later frame.
#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/core/prelude.h"

namespace game {

/// Hosts the routines of `RTResource`. To outlive a single load it must be kept across scenes.
class RTGameStart : public Component {
public:
    /// The one created last.
    static const Ref<RTGameStart>& I() { return _inst; }

private:
    void on_create() override { _inst = this; }

    static inline Ref<RTGameStart> _inst;
};

class RTResource {
public:
    /// A load under way. The result of a failed one, which has been logged, is empty.
    template <class T>
    struct Operation {
        bool done = false;
        T result;
    };
    template <class T>
    using Handle = std::shared_ptr<const Operation<T>>;

    static void LoadScene(const std::string& sceneName, LoadMode mode);
    /// Calls `loadOver` one frame after the scene has loaded.
    static void LoadSceneAsync(Owner owner, std::function<void()> loadOver, std::string sceneName, LoadMode mode);
    static void ClearScene() { scenes::load("empty"); }

    // An asset's address is its resource path.
    static Handle<Ref<Object>> AddrClone(std::string file, Ref<Object> parent) {
        return Later<Ref<Object>>([file, parent] { return instantiate(file, parent); });
    }
    template <class T>
    static Handle<Asset<T>> AddrLoad(std::string file) {
        return Later<Asset<T>>([file] { return assets::load<T>(file); });
    }

private:
    static SceneLoad BeginLoad(const std::string& sceneName, LoadMode mode);
    static Routine LoadThenCall(Owner owner, std::function<void()> loadOver, std::string sceneName, LoadMode mode);
    static void NextFrame(std::function<void()> call);

    template <class T>
    static Handle<T> Later(std::function<T()> load) {
        auto operation = std::make_shared<Operation<T>>();
        NextFrame([operation, load] {
            operation->done = true;
            operation->result = load();
        });
        return operation;
    }
};

}  // namespace game
