/// Calls that look at panels and tap their controls.
#include "call.h"
#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/control.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text3d.h"
#include "engine/scene/scene.h"
#include "game/ui/UIBase.h"
#include "platform/input.h"
#include "run.h"

namespace drive {
namespace {

using namespace engine;
using game::UIBase;

/// Empty while the game has not made it.
Ref<UIBase> find_panel(const std::string& name) {
    for (const Ref<UIBase>& panel : UIBase::uiList) {
        if (panel && panel->debug_name() == name) return panel;
    }
    return {};
}

/// "name[2]"
Ref<Object> array_entry(const game::RTMono& table, std::string_view control) {
    const std::size_t bracket = control.rfind('[');
    if (bracket == std::string_view::npos || !control.ends_with(']')) return {};
    const int index = parse_int(control.substr(bracket + 1, control.size() - bracket - 2));
    const auto entries = table.FindGameObjectArray(control.substr(0, bracket));
    return index >= 0 && index < std::ssize(entries) ? entries[index] : nullptr;
}

/// Empty while the panel has no instance. A name that its template lacks is the script's mistake.
Ref<Object> find_control(const std::string& panel_name, const std::string& control) {
    const Ref<UIBase> panel = find_panel(panel_name);
    if (!panel || !panel->Root()) return {};
    if (const Ref<game::RTMono>& table = panel->mono()) {
        if (table->HasGameObject(control)) return table->FindGameObject(control);
        if (const Ref<Object> entry = array_entry(*table, control)) return entry;
    }
    if (const Ref<Object> child = panel->Root()->find(control)) return child;
    throw std::invalid_argument(panel_name + " has no control '" + control + "'");
}

bool is_shown(const std::string& name) {
    const Ref<UIBase> panel = find_panel(name);
    return panel && panel->isShow();
}

Json shown_panels() {
    Json names = Json::array();
    for (const Ref<UIBase>& panel : UIBase::uiList) {
        if (panel && panel->isShow()) names.push_back(panel->debug_name());
    }
    return names;
}

bool is_visible(const std::string& panel, const std::string& control) {
    const Ref<Object> object = find_control(panel, control);
    return object && object->is_active();
}

/// The text on the control or, as with a button's caption, the first one below it.
Json text_of(const std::string& panel, const std::string& control) {
    const Ref<Object> object = find_control(panel, control);
    if (!object) return nullptr;
    for (const Search search : {Search::active, Search::all}) {
        if (const Ref<Text> label = object->get_in_children<Text>(search)) return label->text();
        if (const Ref<Text3D> label = object->get_in_children<Text3D>(search)) return label->text();
    }
    throw std::invalid_argument("the control '" + control + "' shows no text");
}

/// Takes a step with the finger down and one with it lifted, so the click has happened when this returns.
bool tap(const std::string& panel, const std::string& control) {
    const Ref<Object> object = find_control(panel, control);
    lay_out_canvases();
    const std::optional<Vec2> point = object ? pointer::tap_point(*object) : std::nullopt;
    if (!point) return false;
    platform::input::feed::release();
    while (platform::input::feed::touches_waiting()) Run::current().step();
    platform::input::feed::touch(*point);
    Run::current().step();
    platform::input::feed::release();
    Run::current().step();
    return true;
}

Json buttons() {
    lay_out_canvases();
    Json found = Json::array();
    for (const Ref<Control>& control : find_all<Control>()) {
        const std::optional<Vec2> point = pointer::tap_point(control->object());
        if (point) found.push_back({{"path", control->object().path()}, {"x", point->x}, {"y", point->y}});
    }
    return found;
}

/// `size` is the share of its font size to which a label has had to shrink.
Json labels() {
    lay_out_canvases();
    Json found = Json::array();
    for (const Ref<Text>& label : find_all<Text>()) {
        if (label->text().empty()) continue;
        label->prepare();
        found.push_back({{"path", label->object().path()},
                         {"text", label->text()},
                         {"size", label->layout().size / label->font_size()},
                         {"overflows", label->layout().extent.x > label->rect().extent().x + 1}});
    }
    for (const Ref<Text3D>& label : find_all<Text3D>()) {
        found.push_back({{"path", label->object().path()}, {"text", label->text()}, {"size", 1}});
    }
    return found;
}

const Call calls[] = {{"labels", labels},     {"buttons", buttons}, {"shown", is_shown}, {"panels", shown_panels},
                      {"active", is_visible}, {"text", text_of},    {"tap", tap}};

}  // namespace
}  // namespace drive
