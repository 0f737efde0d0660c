/// A world's light. The one enabled last lights everything; without any, a default sun does.
#pragma once

#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace engine {

/// It shines along its object's z axis; from the upper left while the object is not turned.
class Sun : public Component {
public:
    static Lighting lighting();

    void describe(Fields& fields) override;

    Color color{1, 0.957f, 0.839f};
    float intensity = 0.44f;
    Color sky{0.64f, 0.67f, 0.74f};     ///< The light on faces that look up.
    Color bounce{0.56f, 0.52f, 0.58f};  ///< The light on faces that look down.
    Color shadow{0.64f, 0.72f, 0.82f};  ///< Multiplies the ground where a shadow falls.
    float ground_level = 0;             ///< The height of the ground that shadows fall on.

protected:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace engine
