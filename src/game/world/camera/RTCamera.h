/// Has the main camera draw at a lower resolution, into a texture that a quad shows.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "game/core/prelude.h"

namespace engine {
class Camera;
}

namespace game {

class RTCamera : public Component {
public:
    void describe(Fields& fields) override;

    /// `rate` is the share of the screen's width and height.
    void SetResolution(float rate);

private:
    void on_destroy() override;

    std::shared_ptr<Texture> rt;
    SharedMaterial mat;  ///< The quad's material.
    Ref<Object> quadTF;
    Ref<Camera> camera_;
};

}  // namespace game
