// What clips can animate on a canvas.
#include "engine/animation/animated_property.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text3d.h"

namespace engine {
namespace {

// The array exists for its initialisers, which run the registrations at static initialisation; its
// values are not read here, hence `maybe_unused`. Each entry ties a name to a getter and a setter
// of one type. `interactable` is a plain data member without a setter, so a lambda assigns it,
// while the other properties are written through their class's own setter.
[[maybe_unused]] const bool registered[] = {
    AnimatedProperty::add<Group>("Group.alpha", &Group::alpha, &Group::set_alpha),
    AnimatedProperty::add<Group>("Group.interactable", &Group::interactable,
                                 [](Group& group, bool on) { group.interactable = on; }),
    AnimatedProperty::add<Graphic>("Graphic.alpha", &Graphic::alpha, &Graphic::set_alpha),
    AnimatedProperty::add<Rect>("Rect.position", &Rect::anchored_position, &Rect::set_anchored_position),
    AnimatedProperty::add<Rect>("Rect.size", &Rect::size, &Rect::set_size),
    AnimatedProperty::add<Image>("Image.color", &Image::color, &Image::set_color),
    AnimatedProperty::add<Image>("Image.fill", &Image::fill, &Image::set_fill),
    AnimatedProperty::add<Text>("Text.color", &Text::color, &Text::set_color),
    AnimatedProperty::add<Text3D>("Text3D.color", &Text3D::color, &Text3D::set_color),
    AnimatedProperty::add<Slider>("Slider.value", &Slider::value, &Slider::set_value),
};

}  // namespace
}  // namespace engine
