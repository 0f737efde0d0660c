/// A camera: draws what it sees on the screen or into a texture, and converts between world and screen.
#pragma once

#include "engine/render/view.h"
#include "engine/scene/object.h"

#include <memory>
#include <vector>

namespace engine {

class Texture;

class Camera : public Component {
public:
    /// The running camera that shows the world; empty when there is none.
    static Ref<Camera> main();
    /// The running cameras, in drawing order.
    static std::vector<Ref<Camera>> all();

    void describe(Fields& fields) override;

    View view() const;
    /// x and y in pixels from the bottom left; z is the distance in front of the camera, negative behind it.
    Vec3 world_to_screen(Vec3 point) const;
    Vec3 screen_to_world(Vec3 point) const;
    /// The same with x and y from 0 to 1.
    Vec3 world_to_viewport(Vec3 point) const { return view().world_to_viewport(point); }
    Vec3 viewport_to_world(Vec3 point) const { return view().viewport_to_world(point); }
    Ray screen_ray(Vec2 point) const;

    Lens lens;
    Color background{0.17f, 0.71f, 0.85f};
    LayerMask culling_mask = all_layers;
    int order = 0;        ///< A higher one draws later.
    bool clears = true;   ///< False: it draws over the cameras before it, and is never the main one.
    bool screen = false;  ///< It stands for the view of the screen canvases, and its mask selects among them.
    std::shared_ptr<Texture> target;  ///< Drawn into in place of the screen.

protected:
    void on_enable() override;
    void on_disable() override;
};

/// Reads a lens's fields into a camera's own table.
void describe_lens(Fields& fields, Lens& lens);

}  // namespace engine
