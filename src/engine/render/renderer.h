/// The base of every component that is drawn.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer;
class Painter;
template <class T>
class Roster;

/// The place of a named sorting layer, from "Default" (0) to "Guide"; throws on an unknown name.
int sorting_layer_index(std::string_view name);

/// Blended things are painted by sorting layer, then sorting order, then from far to near.
class Renderer : public Component {
public:
    int sorting_layer = 0;
    int sorting_order = 0;

    void describe(Fields& fields) override;

    /// A box round all that it paints: for culling, and for its distance from the camera.
    virtual Bounds world_bounds() = 0;
    /// Called only when a frame is drawn, so it must change nothing that play can see.
    virtual void paint(Painter& painter) = 0;
    /// True for one that is painted over all cameras, in pixels. Renderers below it are drawn only if it embeds them.
    virtual bool on_screen() { return false; }
    /// Spares the drawing loop a dynamic cast.
    virtual MeshRenderer* as_mesh_renderer() { return nullptr; }

    static Roster<Renderer>& running();

protected:
    /// A subclass that overrides these calls them.
    void on_enable() override;
    void on_disable() override;
};

}  // namespace engine
