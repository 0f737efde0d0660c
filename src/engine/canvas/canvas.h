/// The root of a tree of rectangles, drawn over the screen or standing in the world.
#pragma once

#include "engine/canvas/rect.h"
#include "engine/render/renderer.h"

#include <array>

namespace engine {

/// Objects are drawn in tree order, models and particles among them, and touched in the reverse. A canvas within
/// another takes that one's space, but is sorted by its own layer and order.
class Canvas : public Renderer {
public:
    enum class Space { screen, world };

    void describe(Fields& fields) override;

    /// The canvas that draws an object; empty outside any.
    static Ref<Canvas> of(const Object& object) { return object.get_in_parents<Canvas>(); }

    Rect& rect() const;
    Space space() const;
    void set_space(Space space);
    /// On the screen: pixels to a canvas unit.
    float scale() const { return object().world_scale().y; }

    bool faces_camera = false;  ///< In the world.
    bool on_top = false;        ///< In the world: not hidden by what stands in front.

    /// From the canvas's space to the world, as drawn for a camera that is turned so.
    Mat4 placement(Quat eye_rotation) const;
    void fit_screen();

    bool on_screen() override { return space() == Space::screen; }
    Bounds world_bounds() override;
    void paint(Painter& painter) override;

protected:
    void on_enable() override;
    void on_disable() override;

private:
    Ref<Canvas> outer() const;

    Space space_ = Space::screen;
    mutable Ref<Rect> rect_;
};

inline constexpr std::array<std::string_view, 2> enum_names(Canvas::Space) {
    return {"screen", "world"};
}

/// Scales a screen canvas so that the whole of a design resolution fits, whatever the shape of the screen.
class Scaler : public Component {
public:
    void describe(Fields& fields) override;

    Vec2 reference{1080, 1920};
    /// 0 while the canvas matches the reference's width, 1 while it matches its height.
    float match() const;
    /// Pixels to a canvas unit.
    float scale() const;
};

/// Brings every rectangle up to date at once. Each step ends with this.
void lay_out_canvases();

}  // namespace engine
