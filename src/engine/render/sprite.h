/// A picture standing in the world, in its object's xy plane and read from -z.
#pragma once

#include "engine/assets/assets.h"
#include "engine/render/renderer.h"

#include <optional>

namespace engine {

class Texture;

class Sprite : public Renderer {
public:
    void describe(Fields& fields) override;
    Bounds world_bounds() override;
    void paint(Painter& painter) override;

    Asset<Texture> picture;  ///< None draws nothing.
    Color color;
    std::optional<Vec2> size;  ///< In the object's units; by default one for every 100 pixels of the picture.
    Vec2 pivot{0.5f};
    bool faces_camera = false;
    bool additive = false;
    bool on_top = false;

private:
    Vec2 extent() const;
};

}  // namespace engine
