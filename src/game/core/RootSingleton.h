/// A component made on first use, on an object of its own under one shared root that survives scene loads.
#pragma once

#include "game/core/prelude.h"

namespace game {

class SingletonRoot {
public:
    /// Makes the object that holds one instance.
    static Ref<Object> CreateSingleton(std::string_view name) {
        if (!root_) {
            root_ = Object::create("____@(System Create Root)");
            root_->keep_across_scenes();
        }
        return Object::create(fmt::format("____@{}(System Create)", name), root_);
    }

private:
    static inline Ref<Object> root_;
};

template <class T>
class RootSingleton : public SingletonRoot {
public:
    static T& Instance() {
        if (!_inst) _inst = CreateSingleton(detail::plain_name(typeid(T)))->template add<T>();
        return *_inst;
    }

private:
    static inline Ref<T> _inst;
};

}  // namespace game
