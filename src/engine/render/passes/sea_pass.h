/// Draws the sea: one sheet behind everything opaque, at two texture lookups a pixel.
#pragma once

#include "engine/render/passes/gl.h"
#include "engine/render/passes/ground_grid.h"
#include "engine/scene/ref.h"

namespace engine {

class Sea;
class Waterline;
struct View;

class SeaPass {
public:
    SeaPass();

    void begin(const View& view, const Sea& sea);
    void add(const Waterline& waterline);
    void draw(gl::Device& device);

private:
    gl::Program program_;
    Texture waves_;
    GroundGrid coast_;
    Ref<const Sea> sea_;
    std::array<Vec3, 4> footprint_;
};

}  // namespace engine
