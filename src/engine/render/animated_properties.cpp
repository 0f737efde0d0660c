// What clips can animate on the things that are drawn.
#include "engine/animation/animated_property.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/virtual_camera.h"

namespace engine {
namespace {

template <class Holder, class T>
bool add_field(std::string_view name, T Holder::*field) {
    return AnimatedProperty::add<Holder>(name, field, [field](Holder& holder, T value) { holder.*field = value; });
}

/// A clip changes the renderer's own copy of its material.
template <class T>
bool add_material_field(std::string_view name, T Material::*field) {
    return AnimatedProperty::add<MeshRenderer>(
        name, [field](MeshRenderer& renderer) { return *renderer.material().*field; },
        [field](MeshRenderer& renderer, T value) {
            if (*renderer.material().*field != value) renderer.own_material().*field = value;
        });
}

[[maybe_unused]] const bool registered[] = {
    add_field("Sprite.color", &Sprite::color),
    add_field("VirtualCamera.offset", &VirtualCamera::offset),
    add_material_field("MeshRenderer.color", &Material::color),
    add_material_field("MeshRenderer.glow", &Material::glow),
};

}  // namespace
}  // namespace engine
