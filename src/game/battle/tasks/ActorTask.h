/// The base of the tasks of the fighters' trees: they work for the actor of `selfObj`, and most of them on a `target`.
#pragma once

#include "engine/behavior/task.h"
#include "game/mining/actors/MonsterObj.h"

namespace game {

/// `Kind` is `Action` or `Conditional`.
template <class Kind>
class ActorTask : public Kind {
protected:
    void describe(TaskFields& fields) override {
        fields("selfObj", selfObj);
        fields("target", target);
    }

    Object& Self() const { return *selfObj.get(); }
    /// Throws when the self object has no actor of that class.
    template <class Actor = MonsterObj>
    Actor& SelfActor() const {
        return dynamic_cast<Actor&>(*Self().template require<MonsterObjAgent>()->SelfObj);
    }

    /// Sets the target, and succeeds if there is one.
    Status Choose(const Ref<Object>& chosen) {
        target.set(chosen);
        return status_of(bool(chosen));
    }

    /// False without a target.
    bool IsTargetWithin(float range) const {
        if (!target.get()) return false;
        const Vec3 offset = target.get()->position() - Self().position();
        return dot(offset, offset) <= range * range;
    }

    SharedObject selfObj, target;
};

}  // namespace game
