/*
 * Keeps the roster of enabled renderers that the passes walk, and reads from content the layer and
 * order they sort by.
 */
#include "engine/render/renderer.h"

#include "engine/assets/fields.h"
#include "engine/scene/roster.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(Renderer);

int sorting_layer_index(std::string_view name) {
    // A name's position is its number, so "Popup" gives 2, and a name inserted midway would shift
    // all those after it.
    static constexpr std::string_view layers[] = {"Default", "SubWindow", "Popup", "MessageBox", "Common", "Guide"};
    const auto found = std::ranges::find(layers, name);
    if (found == std::end(layers)) throw ContentError("there is no sorting layer " + std::string(name));
    return static_cast<int>(found - layers);
}

void Renderer::describe(Fields& fields) {
    std::optional<std::string> layer;
    fields("sorting_layer", layer);
    // When no layer is given, the present one stays.
    if (layer) sorting_layer = sorting_layer_index(*layer);
    fields("sorting_order", sorting_order);
}

Roster<Renderer>& Renderer::running() {
    static Roster<Renderer> roster;
    return roster;
}

void Renderer::on_enable() {
    running().add(this);
}

void Renderer::on_disable() {
    running().remove(this);
}

}  // namespace engine
