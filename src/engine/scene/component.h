/// The base of everything that gives an object looks or behaviour.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Fields;
class Object;
namespace detail {
class Lifecycle;
struct Origin;
}  // namespace detail

/// Constructors only set plain values: there is no object yet. Work begins in `on_create`.
class Component : public Tracked {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    /// Rises in creation order.
    std::uint64_t id() const { return id_; }
    std::string class_name() const;
    std::string debug_name() const override;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    /// Enabled, on an active object.
    bool is_running() const { return running_; }

    /// Removes this component, but not its object, at the end of the step.
    void destroy();
    void destroy_now();

    /// Hosts a routine, whose first step runs inside this call. Does nothing on an inactive object.
    RoutineHandle start_routine(Routine routine);
    void stop_routines();

    /// Names the fields that content may set: `fields("speed", speed_)`. Call the base class's first.
    virtual void describe(Fields&) {}

    /// Raised by physics on every component of a collider's own object.
    virtual void on_trigger_enter(Collider& /*other*/) {}
    virtual void on_trigger_exit(Collider& /*other*/) {}
    bool wants_trigger_stay() const { return wanted_ & trigger_stays; }
    void raise_trigger_stay(Collider& other) { on_trigger_stay(other); }

protected:
    /// Once, when the object is first active; the template's values are set and its whole tree exists.
    virtual void on_create() {}
    virtual void on_enable() {}
    /// Once, before the first update and in creation order, so whoever made this has had time to fill its fields.
    virtual void on_start() {}
    /// Also before destruction, so it always pairs with `on_enable`.
    virtual void on_disable() {}
    /// Only if `on_create` ran. Handles to this are still good here.
    virtual void on_destroy() {}
    virtual void on_pause(bool /*paused*/) {}
    virtual void on_focus(bool /*focused*/) {}
    virtual void on_quit() {}

    /// Asks for `on_moved`, which comes when the object's place in the world first changes after it was last read.
    /// It is for caches: note the fact there, and change nothing in the scene.
    void watch_moves();
    virtual void on_moved() {}

private:
    friend Object;
    friend detail::Lifecycle;
    friend detail::Origin;
    enum Wanted : std::uint8_t { updates = 1, fixed_updates = 2, late_updates = 4, trigger_stays = 8 };

    // Override these freely. They are private because the empty ones take the component off their list, so that only
    // those who use a handler pay for it.
    virtual void fixed_update() { wanted_ &= ~fixed_updates; }
    virtual void update() { wanted_ &= ~updates; }
    virtual void late_update() { wanted_ &= ~late_updates; }
    virtual void on_trigger_stay(Collider& /*other*/) { wanted_ &= ~trigger_stays; }

    Object* object_ = nullptr;
    std::uint64_t id_;
    std::uint8_t wanted_ = updates | fixed_updates | late_updates | trigger_stays;
    bool enabled_ = true;
    bool running_ = false;
    bool created_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool watches_moves_ = false;
};

namespace detail {
template <class T>
bool is_a(const Component* component) {
    return dynamic_cast<const T*>(component) != nullptr;
}
}  // namespace detail

/// A component class as content and tools know it, by name.
struct ComponentClass {
    std::unique_ptr<Component> (*create)();  ///< Null for an abstract class.
    bool (*includes)(const Component*);      ///< Whether a component is of this class or a subclass.

    /// Null for an unknown name.
    static const ComponentClass* find(std::string_view name);
    static bool add(std::string_view name, ComponentClass entry);

    template <class T>
    static ComponentClass of() {
        ComponentClass entry{nullptr, detail::is_a<T>};
        if constexpr (std::is_default_constructible_v<T>) {
            entry.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        return entry;
    }
};

}  // namespace engine

/// Makes a component class known to content. Write it once, in the class's source file and namespace.
#define REGISTER_COMPONENT(Class) \
    static const bool registered_##Class = ::engine::ComponentClass::add(#Class, ::engine::ComponentClass::of<Class>())
