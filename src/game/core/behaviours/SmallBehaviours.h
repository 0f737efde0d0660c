/// Components of a line or two that templates carry.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/template.h"
#include "game/core/time/Timer.h"

namespace game {

/// Switches its object off a while after each time that it is switched on.
class DelayActive : public Component {
public:
    void describe(Fields& fields) override;

    float delayTime = 1;  ///< Seconds.

private:
    void on_enable() override;

    TimeEventPtr timeEvent;
};

/// Destroys its object a while after it starts.
class DelayDestory : public Component {
public:
    void describe(Fields& fields) override;

    float delayTime = 1;  ///< Seconds; 0 for never.

private:
    void on_start() override;
};

/// Keeps a copy of another object at the top of the scene for as long as it is enabled.
class ActiveClone : public Component {
public:
    void describe(Fields& fields) override;

    Ref<Object> obj;     ///< What to copy.
    Ref<Object> target;  ///< The live copy.

private:
    void on_enable() override;
    void on_disable() override;
};

/// Keeps its object across scene loads.
class DontDestroyOnLoad : public Component {
    void on_create() override { object().keep_across_scenes(); }
};

/// Carries a curve.
class AniCure : public Component {
public:
    void describe(Fields& fields) override;

    Curve cure;
};

/// Carries a template.
class AutoCreatePrefab : public Component {
public:
    void describe(Fields& fields) override;

    Asset<Template> prefab;
};

}  // namespace game
