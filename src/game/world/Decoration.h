/// Small components that dress a scene. Each acts on its own object.
#pragma once

#include "game/core/prelude.h"

namespace game {

/// Draws its object's height scale as it starts, so that copies of one template differ.
class RandHight : public Component {
public:
    void describe(Fields& fields) override;

    float min = 1;
    float max = 1;

private:
    void on_start() override;
};

/// Hides the meshes of its object and of those below it, and leaves all else running.
class RenderMeshDisable : public Component {
    void on_start() override;
};

/// Spins its object about its own z axis.
class RotateObj : public Component {
public:
    void describe(Fields& fields) override;

    float m_speed = 50;  ///< Degrees a second.

private:
    void update() override;
};

/// Sorts its object's particles among the panels of a layer.
class ParticleSystemDepth : public Component {
public:
    void describe(Fields& fields) override;

    std::string layer = "Default";  ///< The name of a sorting layer.
    int sortingOrder = 0;

private:
    void on_enable() override;
};

}  // namespace game
