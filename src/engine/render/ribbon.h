/// Bands along a row of points: a line that is given its points, and a trail that collects them as it moves.
#pragma once

#include "engine/assets/assets.h"
#include "engine/render/renderer.h"

#include <deque>
#include <span>
#include <vector>

namespace engine {

class Texture;

class Ribbon : public Renderer {
public:
    void describe(Fields& fields) override;
    Bounds world_bounds() override;
    void paint(Painter& painter) override;

    float start_width = 0.2f, end_width = 0.2f;  ///< World units.
    Color start_color, end_color;
    Asset<Texture> picture;  ///< Stretched from start to end.
    bool additive = false;
    bool flat = false;  ///< Lies level in place of facing the camera.

protected:
    struct Knot {
        Vec3 position;  ///< In the world.
        float share;    ///< From 0 at the start to 1 at the end.
    };
    virtual std::vector<Knot> knots() const = 0;
};

class Polyline : public Ribbon {
public:
    void describe(Fields& fields) override;

    std::vector<Vec3> points;
    bool in_object = false;  ///< Whether the points are in the object's space, and not the world's.

private:
    std::vector<Knot> knots() const override;
};

/// Its start is at the object. It begins afresh whenever it is enabled.
class Trail : public Ribbon {
public:
    Trail();
    void describe(Fields& fields) override;
    /// Call it after putting the object somewhere else, to leave no streak.
    void clear() { marks_.clear(); }
    void step();

    float seconds = 0.3f;  ///< For which a point stays.
    float spacing = 0.1f;  ///< The least distance between points.
    bool emitting = true;

protected:
    void on_enable() override;
    void on_disable() override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    std::vector<Knot> knots() const override;

    std::deque<Mark> marks_;  ///< Newest first.
};

}  // namespace engine
