/*
 * Keeps the loaded scenes, each an object tree with a name, and searches the objects in them.
 * Loads and unloads are queued as requests; run_scene_loads carries them out, and
 * finish_scene_loads afterwards sets the flags through which callers see that they are done. One
 * global World holds the scenes, the index of the active one, a separate tree of kept objects and
 * the two queues. Searches go through the loaded scenes in list order, then the kept tree, and
 * stop at the first object their visitor accepts.
 */
#include "engine/scene/scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/scene/frame.h"
#include "engine/scene/guard.h"
#include "engine/scene/internal.h"

namespace engine {

using detail::Lifecycle;

namespace {

struct Scene {
    std::string name;
    std::unique_ptr<Object> top = Lifecycle::make_top(true);
};

// `done` is shared with the SceneLoad that the caller holds, so that handle stays valid while the
// request moves between queues and after it is dropped.
struct Request {
    std::string name;
    std::optional<LoadMode> mode;  ///< None for an unload.
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

struct World {
    std::vector<Scene> loaded = std::vector<Scene>(1);  ///< Never empty: a nameless scene stands in before the first.
    std::size_t active = 0;
    Scene kept;
    std::string last_single;
    std::vector<Request> requested, starting;
};

// Never destroyed: a process that ends without a shut-down must not run game destructors after their statics.
World& world() {
    static auto* instance = new World;
    return *instance;
}

// Sweeps repeat until all scenes are empty, because a destroy handler may put a new object into a
// scene that was already swept. One nameless entry is kept, which leaves index 0 valid.
void unload_all() {
    auto& loaded = world().loaded;
    const auto is_occupied = [](const Scene& scene) { return scene.top->child_count() > 0; };
    while (std::ranges::any_of(loaded, is_occupied)) {
        for (Scene& scene : loaded) Lifecycle::destroy_children(*scene.top);
    }
    loaded.resize(1);
    loaded.front().name.clear();
    world().active = 0;
}

// If a name is loaded twice, the first match goes. An unknown name gives an index equal to the
// size, and throws.
void unload_one(const std::string& name) {
    auto& loaded = world().loaded;
    const std::size_t index = std::ranges::find(loaded, name, &Scene::name) - loaded.begin();
    if (index == loaded.size() || loaded.size() == 1) {
        throw std::out_of_range(fmt::format("the scene \"{}\" cannot be unloaded", name));
    }
    while (loaded[index].top->child_count() > 0) Lifecycle::destroy_children(*loaded[index].top);
    loaded.erase(loaded.begin() + index);
    // Keeps the index on the same scene after the erase: with scene 2 active, removing 1 makes it
    // 1 and removing 3 leaves it 2. Removing 2 itself falls back to scene 0.
    if (world().active >= index) world().active = world().active == index ? 0 : world().active - 1;
}

// The scene is built before anything is unloaded, so a broken one leaves the running one as it is.
void carry_out(const Request& request) {
    if (!request.mode) return unload_one(request.name);
    const std::string path = "scenes/" + request.name;
    const auto holder = Lifecycle::make_top(false);
    detail::Origin::build(assets::description(path), *holder, assets::source_name(path));
    if (request.mode == LoadMode::single) {
        unload_all();
        world().last_single = request.name;
    } else {
        world().loaded.emplace_back();
    }
    // The back entry is the lone one left by unload_all, or the one just added. It gets its name
    // before the objects are released, so handlers that run on release can find the scene by name.
    world().loaded.back().name = request.name;
    detail::Origin::release_all(*holder, *world().loaded.back().top);
}

/// Visits depth first until `visit` returns true; returns the object at which it stopped.
template <class Visit>
Object* walk(const Object& parent, Search search, Visit& visit) {
    for (const auto& child : parent.child_list()) {
        // Passing over an inactive object passes over everything below it too.
        if (search == Search::active && !child->is_active()) continue;
        if (visit(*child)) return child.get();
        if (Object* found = walk(*child, search, visit)) return found;
    }
    return nullptr;
}

template <class Visit>
Object* walk_scenes(Search search, Visit visit) {
    for (const Scene& scene : world().loaded) {
        if (Object* found = walk(*scene.top, search, visit)) return found;
    }
    return walk(*world().kept.top, search, visit);
}

template <class Weigh>
std::size_t sum_over_objects(Weigh weigh) {
    std::size_t sum = 0;
    walk_scenes(Search::all, [&](const Object& object) {
        sum += weigh(object);
        return false;
    });
    return sum;
}

// Counted afresh on each call by walking all the trees, inactive objects included.
const LiveCounter object_counter("objects", [] { return sum_over_objects([](const Object&) { return 1; }); });
const LiveCounter component_counter("components", [] {
    return sum_over_objects([](const Object& object) { return object.component_list().size(); });
});

}  // namespace

SceneLoad scenes::load(std::string name, LoadMode mode) {
    world().requested.push_back({std::move(name), mode});
    return SceneLoad(world().requested.back().done);
}

SceneLoad scenes::unload(std::string name) {
    world().requested.push_back({std::move(name), std::nullopt});
    return SceneLoad(world().requested.back().done);
}

bool scenes::is_loaded(std::string_view name) {
    return std::ranges::find(world().loaded, name, &Scene::name) != world().loaded.end();
}

std::string scenes::active() {
    return world().loaded[world().active].name;
}

void scenes::set_active(std::string_view name) {
    if (!is_loaded(name)) throw std::out_of_range(fmt::format("the scene \"{}\" is not loaded", name));
    world().active = std::ranges::find(world().loaded, name, &Scene::name) - world().loaded.begin();
}

const std::string& scenes::last_single() {
    return world().last_single;
}

std::vector<Ref<Object>> scenes::top_objects() {
    std::vector<Ref<Object>> tops;
    for (const Scene& scene : world().loaded) std::ranges::copy(scene.top->children(), std::back_inserter(tops));
    std::ranges::copy(world().kept.top->children(), std::back_inserter(tops));
    return tops;
}

// For "a/b/c" the walk looks for an object named "a" and asks it for "b/c". If that is absent or
// inactive, the walk goes on to the next "a".
Ref<Object> find_object(std::string_view path) {
    const auto slash = path.find('/');
    Ref<Object> found;
    const bool any = walk_scenes(Search::active, [&](Object& object) {
        if (object.name() != path.substr(0, slash)) return false;
        found = slash == path.npos ? Ref<Object>(object) : object.find(path.substr(slash + 1));
        return found && found->is_active();
    });
    // `found` may still hold a rejected inactive object when the walk ends without success, so the
    // walk's own result decides.
    return any ? found : nullptr;
}

Ref<Object> find_tagged(std::string_view tag) {
    return walk_scenes(Search::active, [tag](const Object& object) { return object.has_tag(tag); });
}

std::vector<Ref<Object>> find_all_tagged(std::string_view tag) {
    std::vector<Ref<Object>> found;
    walk_scenes(Search::active, [&](Object& object) {
        if (object.has_tag(tag)) found.emplace_back(object);
        return false;
    });
    return found;
}

std::vector<Ref<Component>> find_all(std::string_view class_name) {
    const ComponentClass* type = ComponentClass::find(class_name);
    if (!type) throw std::out_of_range(fmt::format("there is no component class \"{}\"", class_name));
    const auto found = detail::active_components(type->includes);
    return {found.begin(), found.end()};
}

namespace detail {

std::vector<Component*> active_components(bool (*test)(const Component*)) {
    std::vector<Component*> found;
    walk_scenes(Search::active, [&](const Object& object) {
        for (const auto& component : object.component_list()) {
            if (test(component.get())) found.push_back(component.get());
        }
        return false;
    });
    std::ranges::sort(found, {}, &Component::id);
    return found;
}

Object& kept_top() {
    return *world().kept.top;
}

Object& parent_or_top(const Ref<Object>& parent) {
    return parent ? *parent : *world().loaded[world().active].top;
}

void run_scene_loads() {
    // The queue is emptied before the loop, so a request made by a handler during a load goes into
    // the new queue and waits for the next call.
    for (Request& request : std::exchange(world().requested, {})) {
        guarded(nullptr, [&] { carry_out(request); });
        // Also reached when the request failed, since the guard holds back the exception; a failed
        // load is thus reported as done.
        world().starting.push_back(std::move(request));
    }
}

void finish_scene_loads() {
    for (const Request& request : world().starting) *request.done = true;
    world().starting.clear();
}

void destroy_all_scenes() {
    do {  // A destroy handler may call a singleton back to life.
        unload_all();
        Lifecycle::destroy_children(kept_top());
    } while (!scenes::top_objects().empty());
    // Requests still queued are dropped here, and their handles never read as done.
    world() = World();
}

}  // namespace detail
}  // namespace engine
