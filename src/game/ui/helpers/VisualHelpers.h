/// Small components with which templates animate or arrange what is drawn. None holds game state.
#pragma once

#include <memory>

#include "engine/canvas/graphic.h"
#include "engine/render/material.h"
#include "game/core/prelude.h"

namespace engine {
class Image;
class VirtualCamera;
}  // namespace engine

namespace game {

struct GraphicExtensions {
    static void SetAlpha(Graphic& graphic, float alpha) { graphic.set_color(graphic.color().with_alpha(alpha)); }
};

/// A star of a rating, which pops when it is won.
class ComStar : public Component {
public:
    void describe(Fields& fields) override;
    void ActiveStar(bool value);

    bool IsActive = false;

private:
    void on_start() override;
    Routine WarmUpEffect();
    void Pop();
    void PlayEffect();

    Ref<Image> starBg, star;   ///< The empty star and the filled one.
    Ref<Object> activeEffect;  ///< Optional.
    float timeScale = 0.75f;   ///< Multiplies the durations of the pop.
};

/// Scrolls the texture of its renderer's material, and so of everything that shares it.
class UVMover : public Component {
public:
    void describe(Fields& fields) override;

private:
    void on_start() override;
    void update() override;

    float horizontalSpeed = 0, verticalSpeed = 0;
    SharedMaterial material_;
    Vec2 currentOffset{0};
    Vec2 tempDelta{0};  ///< Added in every second step.
};

/// Turns about its own z.
class RotateUI : public Component {
public:
    void describe(Fields& fields) override;

private:
    void update() override;

    float m_speed = 10;  ///< Degrees a second.
};

/// Sorts the particles below it just above their canvas.
class ParticleSystemDepthAuto : public Component {
    void on_start() override;
};

/// Draws nothing, but catches touches.
class EmptyForRaycast : public Graphic {
public:
    EmptyForRaycast() { set_touchable(true); }
};

/// Sets the sorting order of its mesh renderer.
class SetLayer : public Component {
public:
    void describe(Fields& fields) override;

private:
    void on_start() override;

    int sortingOrder = 0;
};

class SetMaterial : public Component {
public:
    void describe(Fields& fields) override;
    /// Gives the material to every mesh renderer of the object and its active children.
    void Run();

private:
    SharedMaterial material;
};

/// Moves a camera along its dolly's whole track as this object goes from `-val` to `val` in x.
class SetPathPos : public Component {
public:
    void describe(Fields& fields) override;

private:
    void late_update() override;

    Ref<VirtualCamera> camerbase;
    float val = 8;
};

/// Only carries a time.
class ShowTime : public Component {
public:
    void describe(Fields& fields) override;

    float time = 0;
};

}  // namespace game
