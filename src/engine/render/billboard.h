/// Keeps its object turned as the main camera is, so that its -z side faces the player.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Billboard : public Component {
public:
    void describe(Fields& fields) override;
    void face_camera();

    bool upright = false;  ///< Turns only about the vertical.

protected:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace engine
