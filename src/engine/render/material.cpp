/*
 * Reads materials from content and shares them through the asset store, so that equal keys give
 * the same object. `from_value` picks the key: a path, a colour's text or a whole table. Each is
 * read only when the store has no entry for it.
 */
#include "engine/render/material.h"

#include "engine/assets/fields.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

SharedMaterial read_material(const Value& value, std::string name) {
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    // Plain text sets only the colour, and all else keeps its default.
    if (value.is_text())
        read_value(value, material->color);
    else
        read_value(value, *material);
    return material;
}

/// The store holds everything as constant, but materials are made to be changed.
template <class Key, class Make>
SharedMaterial shared(const Key& key, Make make) {
    const auto stored = assets::detail::cached(typeid(SharedMaterial), key, [&]() -> Asset<void> { return make(); });
    // The cast lets every holder change the one stored object, not a copy.
    return std::const_pointer_cast<Material>(std::static_pointer_cast<const Material>(stored));
}

}  // namespace

void Material::describe(Fields& fields) {
    fields("name", name);
    fields("color", color);
    fields("glow", glow);
    fields("texture", texture);
    fields("texture_offset", texture_offset);
    fields("texture_scale", texture_scale);
    fields("blending", blending);
    fields("unlit", unlit);
    fields("two_sided", two_sided);
    fields("on_top", on_top);
    fields("queue", queue);
}

SharedMaterial SharedMaterial::load(std::string_view path) {
    return shared(path, [path] {
        const Value description = assets::description(path);
        try {
            // The name is what follows the last slash; without a slash, `rfind` gives `npos`,
            // adding 1 wraps to 0, and the whole path is used.
            return read_material(description, std::string(path.substr(path.rfind('/') + 1)));
        } catch (const std::exception& failure) {
            throw ContentError(assets::source_name(path), failure);
        }
    });
}

SharedMaterial SharedMaterial::from_value(const Value& value) {
    if (!value.is_text()) return shared(value, [&] { return read_material(value, {}); });
    const std::string_view text = value.text();
    if (!text.starts_with('#')) return load(text);
    // The colour's text serves as both key and name.
    return shared(text, [&] { return read_material(value, value.text()); });
}

}  // namespace engine
