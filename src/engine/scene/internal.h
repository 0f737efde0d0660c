/// What the files of this folder need of each other. Nothing else includes it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/value.h"
#include "engine/scene/object.h"

namespace engine::detail {

/// Sums of steps and float durations differ in their last bits; this keeps a wait of 0.1 s at exactly six steps.
inline constexpr double time_tolerance = 1e-5;

/// Runs the components' handlers at the right moments, and takes objects apart.
class Lifecycle {
public:
    /// The hidden object from which a scene's top-level objects hang.
    static std::unique_ptr<Object> make_top(bool active);

    /// Brings `is_active` up to date at and below an object, and runs the handlers that follow from that.
    static void refresh_activity(Object& object);
    /// Runs whichever of the creation, enable and disable handlers the component's state now calls for.
    static void reconcile(Component& component);

    static void run_starts();
    static void run_fixed_updates();
    static void run_updates();
    static void run_late_updates();
    static void raise_pause(bool paused);
    static void raise_focus(bool focused);
    static void raise_quit();

    static void destroy_later(Ref<Object> object);
    static void destroy_later(Ref<Component> component);
    static void destroy(Object& object);
    static void destroy(Component& component);
    static void destroy_children(Object& top);
    static void run_destruction();
    /// Frees what was destroyed. Only between callbacks.
    static void free_memory();

private:
    static void note_activity(Object& object, std::vector<Ref<Component>>& affected);
    static void run_handlers(std::vector<Ref<Component>>& list, Component::Wanted kind, void (Component::*handler)());
    static void say_farewell(Component& component);
    static void say_farewell(Object& object, std::vector<Object*>& doomed);
    static void bury(const std::vector<Object*>& doomed);
};

/// The content that an object was made from, and the making itself.
struct Origin {
    Value description;

    /// Builds the described objects under `holder`, inactive and with no handler run. Throws on bad content.
    static void build(const Value& description, Object& holder, const std::string& file);
    /// Builds one template, lets `prepare` adjust it, then moves it under `parent` and runs its handlers.
    static Ref<Object> make(const Value& description, Object& holder, const std::string& file, Object& parent,
                            const std::function<void(Object&)>& prepare);
    /// Moves everything from `holder` to a scene's top, then runs the handlers.
    static void release_all(Object& holder, Object& top);

private:
    struct Unread;
    static void add_item(const Value& item, Object& object, std::vector<Unread>& unread);
    static void add_child(const Value& node, Object& parent, std::vector<Unread>& unread);
    static void read_fields(const Unread& unread);
};

Object& kept_top();
/// `parent`, or the active scene's top when it is empty.
Object& parent_or_top(const Ref<Object>& parent);
void run_scene_loads();
void finish_scene_loads();
void destroy_all_scenes();

RoutineHandle start_routine(Component& host, Routine routine);
void stop_routines(const Component& host);
void stop_routines(const Object& host);
void resume_routines();
void resume_end_of_frame_routines();
void run_delayed_calls();

}  // namespace engine::detail
