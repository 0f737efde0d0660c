/*
 * Names the fields that graphics share; alpha reaches into the same color_ that color sets.
 */
#include "engine/canvas/graphic.h"

#include "engine/assets/fields.h"

namespace engine {

REGISTER_COMPONENT(Graphic);

void Graphic::describe(Fields& fields) {
    fields("color", color_);
    fields("alpha", color_.a);
    fields("grey", grey_);
    fields("touchable", touchable_);
    fields("keeps_color", keeps_color_);
}

}  // namespace engine
