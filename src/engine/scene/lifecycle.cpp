/*
 * Runs component handlers as objects switch on and off, move through steps and are destroyed.
 * Switching and destruction both end in `reconcile`, which compares a component's flags with the
 * state it should be in and calls what is due. A newly running component waits in `unstarted`
 * until `run_starts` moves it to the update lists. Destruction runs the farewell handlers, then
 * expires the handles, then moves ownership to the graveyard. `free_memory` empties that later, so
 * a component can destroy itself from its own handler.
 */
#include <algorithm>

#include "engine/scene/guard.h"
#include "engine/scene/internal.h"
#include "engine/scene/scene.h"

namespace engine::detail {
namespace {

std::vector<Ref<Component>> unstarted;
std::vector<Ref<Component>> fixed_updating, updating, late_updating;
std::vector<Ref<Object>> condemned_objects;
std::vector<Ref<Component>> condemned_components;
std::vector<std::unique_ptr<Tracked>> graveyard;

template <class Handler>
void raise_on_all(Handler handler) {
    for (const Ref<Component>& component : find_all<Component>()) {
        // An earlier handler may have destroyed this one, which empties its handle.
        if (component) guarded(component.get(), [&] { handler(*component); });
    }
}

}  // namespace

std::unique_ptr<Object> Lifecycle::make_top(bool active) {
    std::unique_ptr<Object> top(new Object(""));
    top->active_self_ = top->active_ = active;
    return top;
}

// Switching on and off.

void Lifecycle::note_activity(Object& object, std::vector<Ref<Component>>& affected) {
    // An object is active when its own switch is on and its parent is active, so switching on a
    // child of an inactive parent changes nothing yet.
    const bool active = object.active_self_ && (!object.parent_ || object.parent_->active_);
    // Descendants depend on this value and their own switches, so if it is unchanged the walk can
    // stop here.
    if (active == object.active_) return;
    object.active_ = active;
    if (!active && std::exchange(object.has_hosted_routines_, false)) stop_routines(object);
    for (const auto& component : object.components_) affected.emplace_back(component.get());
    for (const auto& child : object.children_) note_activity(*child, affected);
}

// The whole tree changes first, so that each handler sees it as it will be.
void Lifecycle::refresh_activity(Object& object) {
    std::vector<Ref<Component>> affected;
    note_activity(object, affected);
    for (const auto& component : affected) {
        if (component) reconcile(*component);
    }
}

void Lifecycle::reconcile(Component& component) {
    // Evaluated afresh each time, because `on_create` may switch the object off or destroy the
    // component.
    const auto present = [&] { return component.object_->active_ && !component.dying_; };
    if (present() && !std::exchange(component.created_, true)) guarded(&component, [&] { component.on_create(); });

    const bool running = present() && component.enabled_;
    if (running == component.running_) return;
    // Stored before the handler runs, so that nested changes work. If `on_enable` calls
    // `set_enabled(false)`, the inner call finds `running_` true, clears it and runs `on_disable`
    // at once.
    component.running_ = running;
    // Disabling and enabling again before the start queues it twice; `started_` makes the second
    // entry a no-op.
    if (running && !component.started_) unstarted.emplace_back(component);
    guarded(&component, [&] { running ? component.on_enable() : component.on_disable(); });
}

// The handlers of a step.

void Lifecycle::run_starts() {
    // Components made in `on_start` land in a fresh list and start in the next round of this loop,
    // still within the same step.
    while (!unstarted.empty()) {
        auto batch = std::exchange(unstarted, {});
        // Dead handles must go before the sort, which reads each id.
        std::erase(batch, nullptr);
        std::ranges::sort(batch, {}, [](const auto& component) { return component->id(); });
        for (const auto& component : batch) {
            // One that is not running keeps `started_` false, so enabling it later queues it
            // again.
            if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
            // Joins the lists before `on_start`, so it gets its updates even if that throws.
            for (auto* list : {&fixed_updating, &updating, &late_updating}) list->push_back(component);
            guarded(component.get(), [&] { component->on_start(); });
        }
    }
}

void Lifecycle::run_handlers(std::vector<Ref<Component>>& list, Component::Wanted kind, void (Component::*handler)()) {
    // Iterating directly relies on handlers not adding to this list: new components go to
    // `unstarted`, and `run_starts` alone fills the update lists.
    for (const auto& handle : list) {
        Component* component = handle.get();
        if (component && component->running_) guarded(component, [&] { (component->*handler)(); });
    }
    // The base handlers clear their own bit when called. A class that overrides just `update`
    // starts with 15, loses 2 and 4 after one call of each other handler, and stays on the
    // `updating` list alone. Disabled components keep their bits and their places.
    std::erase_if(list, [kind](const auto& component) { return !component || !(component->wanted_ & kind); });
}

void Lifecycle::run_fixed_updates() {
    run_handlers(fixed_updating, Component::fixed_updates, &Component::fixed_update);
}

void Lifecycle::run_updates() {
    run_handlers(updating, Component::updates, &Component::update);
}

void Lifecycle::run_late_updates() {
    run_handlers(late_updating, Component::late_updates, &Component::late_update);
}

void Lifecycle::raise_pause(bool paused) {
    raise_on_all([paused](Component& component) { component.on_pause(paused); });
}

void Lifecycle::raise_focus(bool focused) {
    raise_on_all([focused](Component& component) { component.on_focus(focused); });
}

void Lifecycle::raise_quit() {
    raise_on_all([](Component& component) { component.on_quit(); });
}

// Destruction.

void Lifecycle::destroy_later(Ref<Object> object) {
    condemned_objects.push_back(std::move(object));
}

void Lifecycle::destroy_later(Ref<Component> component) {
    condemned_components.push_back(std::move(component));
}

void Lifecycle::say_farewell(Component& component) {
    if (std::exchange(component.dying_, true)) return;
    // With `dying_` set, this can run `on_disable` but no longer `on_create` or `on_enable`.
    reconcile(component);
    if (component.created_) guarded(&component, [&] { component.on_destroy(); });
}

// Handlers may add children, or carry one to safety: each is looked at only when its turn comes.
void Lifecycle::say_farewell(Object& object, std::vector<Object*>& doomed) {
    // Noted once, but its components and children are walked again on every pass, to catch what
    // handlers have added since.
    if (!std::exchange(object.dying_, true)) doomed.push_back(&object);
    for (const auto& component : object.get_all<Component>()) {
        if (component) say_farewell(*component);
    }
    for (const auto& child : object.children()) {
        if (child && child->parent_ == &object) say_farewell(*child, doomed);
    }
}

/// Takes the doomed objects out of the tree. Those below a dying parent go with it.
void Lifecycle::bury(const std::vector<Object*>& doomed) {
    for (Object* object : doomed) {
        for (const auto& component : object->get_all<Component>()) {
            if (component) say_farewell(*component);  // One that a handler added late.
        }
    }
    // Handles expire in a separate pass, after the farewells, so handlers can still reach the
    // other doomed objects.
    for (Object* object : doomed) {
        for (const auto& component : object->components_) component->expire();
        object->expire();
        object->active_ = false;
    }
    for (Object* object : doomed) {
        // Only the root of a doomed branch is detached, since its parent still owns each object
        // below. The parent is read unchecked, so a top object must be emptied through
        // `destroy_children`, not destroyed here.
        if (!object->parent_->dying_) graveyard.push_back(object->detach());
    }
}

void Lifecycle::destroy(Object& object) {
    if (object.dying_) return;
    std::vector<Object*> doomed;
    std::size_t known = 0;
    do {  // Again, until the handlers add nothing more.
        // An object with two children takes two passes: the first raises the count from 0 to 3,
        // the second leaves it at 3 and ends the loop.
        known = doomed.size();
        say_farewell(object, doomed);
    } while (known != doomed.size());
    bury(doomed);
}

// Every handler of a scene runs before any of its handles turns false.
void Lifecycle::destroy_children(Object& top) {
    std::vector<Object*> doomed;
    std::size_t known = 0;
    do {
        known = doomed.size();
        for (const auto& child : top.children()) {
            if (child && child->parent_ == &top) say_farewell(*child, doomed);
        }
    } while (known != doomed.size());
    bury(doomed);
}

void Lifecycle::destroy(Component& component) {
    if (component.dying_) return;
    say_farewell(component);
    component.expire();
    auto& siblings = component.object_->components_;
    // Looked up after the handlers, which may have changed the list.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    graveyard.push_back(std::move(*place));
    siblings.erase(place);
}

void Lifecycle::run_destruction() {
    // Handlers may condemn more while this runs; those go in the same step. Something condemned
    // twice has an empty handle the second time.
    while (!condemned_objects.empty() || !condemned_components.empty()) {
        for (const auto& component : std::exchange(condemned_components, {})) {
            if (component) destroy(*component);
        }
        for (const auto& object : std::exchange(condemned_objects, {})) {
            if (object) destroy(*object);
        }
    }
}

// The list is swapped out before it is cleared, so a destructor that adds to the graveyard does
// not touch the vector being emptied, and the loop then frees the addition.
void Lifecycle::free_memory() {
    while (!graveyard.empty()) std::exchange(graveyard, {}).clear();
}

}  // namespace engine::detail
