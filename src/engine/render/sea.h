/// The endless sea, at its object's height. Shallows and foam form by themselves round every opaque mesh that passes
/// through its surface.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Sea : public Component {
public:
    /// The one enabled last; empty when there is none.
    static Ref<Sea> current();

    void describe(Fields& fields) override;
    float level() const;

    Color deep = Color::hex("#2BB5D9");
    Color shallow = Color::hex("#8FE6E8");
    Color foam = Color::hex("#FBFFFF");

protected:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace engine
