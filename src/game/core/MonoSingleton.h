/// A component that exists once: found in the loaded scenes or made on first use, and kept across scene loads.
#pragma once

#include "engine/scene/scene.h"
#include "game/core/prelude.h"

namespace game {

/// A class that overrides `on_create` without calling this one's goes without the check for duplicates.
template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance() {
        if (!_instance) FindOrCreate();
        return *_instance;
    }
    /// The instance if there is one now, without making it.
    static const Ref<T>& Existing() { return _instance; }

    /// Called once in the life of the app, when the first instance exists.
    virtual void Init() {}

protected:
    void on_create() override {
        if (_instance && _instance != this) {
            log::error("Another instance of {} is already exist! Destroying self...", class_name());
            destroy_now();
            return;
        }
        _instance = static_cast<T*>(this);
        object().keep_across_scenes();
        InitOnce();
    }

private:
    static void FindOrCreate() {
        _instance = find_first<T>();
        if (_instance) {
            log::info("[Singleton] Using instance already created: {}", _instance->object().name());
        } else {
            const std::string type = detail::plain_name(typeid(T));
            const Ref<Object> holder = Object::create(type + "(Singleton) ");
            holder->keep_across_scenes();
            // Known before its handlers run, so that they may ask for the instance themselves.
            auto component = std::make_unique<T>();
            _instance = component.get();
            holder->add(std::move(component));
            log::info(
                "[Singleton] An instance of {} is needed in the scene, so '{}' was created and is kept across "
                "scene loads.",
                type, holder->name());
        }
        InitOnce();
    }

    static void InitOnce() {
        if (!std::exchange(_isInitialized, true)) _instance->Init();
    }

    static inline Ref<T> _instance;
    static inline bool _isInitialized = false;
};

}  // namespace game
