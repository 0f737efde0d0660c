/*
 * Gives components their ids and names and hands their switching, destruction and routines to the
 * scene's internals, while a registry maps names to component classes for content to look up.
 */
#include "engine/scene/component.h"

#include <map>

#include "engine/scene/internal.h"
#include "platform/log.h"

namespace engine {
namespace {

std::uint64_t last_id = 0;

std::map<std::string, ComponentClass, std::less<>>& classes() {
    // Built on first use, because the static registrations in other source files may run before
    // this file's own globals are initialised.
    static std::map<std::string, ComponentClass, std::less<>> all;
    return all;
}

}  // namespace

Component::Component() : id_(++last_id) {}

std::string Component::class_name() const {
    return detail::plain_name(typeid(*this));
}

std::string Component::debug_name() const {
    return object_ ? fmt::format("{} ({})", object_->path(), class_name()) : class_name();
}

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before it belongs to an object only the flag is stored, since reconciling reads the object.
    if (object_) detail::Lifecycle::reconcile(*this);
}

void Component::destroy() {
    detail::Lifecycle::destroy_later(Ref<Component>(this));
}

void Component::destroy_now() {
    detail::Lifecycle::destroy(*this);
}

RoutineHandle Component::start_routine(Routine routine) {
    if (!object_->is_active()) return {};
    // Set before the routine starts, as its first step may switch the object off, and the flag is
    // what makes that stop the routine.
    object_->has_hosted_routines_ = true;
    return detail::start_routine(*this, std::move(routine));
}

void Component::stop_routines() {
    detail::stop_routines(*this);
}

void Component::watch_moves() {
    watches_moves_ = true;
    object_->has_move_watchers_ = true;
}

const ComponentClass* ComponentClass::find(std::string_view name) {
    const auto found = classes().find(name);
    return found != classes().end() ? &found->second : nullptr;
}

bool ComponentClass::add(std::string_view name, ComponentClass entry) {
    // On a duplicate name the first class stays.
    const bool added = classes().emplace(name, entry).second;
    if (!added) platform::log::error("two component classes are named {}", name);
    return added;
}

}  // namespace engine
