/// Loading scenes, and searching the loaded ones.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// A single load destroys every loaded scene first; an additive one stands beside them.
enum class LoadMode { single, additive };

/// A requested load. It is carried out at the end of the step, and is done once the scene's starts have run.
class SceneLoad {
public:
    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<const bool> done) : done_(std::move(done)) {}
    bool done() const { return done_ && *done_; }

private:
    std::shared_ptr<const bool> done_;
};

namespace scenes {

/// Loads the resource "scenes/" + name. One that is missing or broken is logged, and reads as done.
SceneLoad load(std::string name, LoadMode mode = LoadMode::single);
/// Destroys a loaded scene at the end of the step. The last one cannot go; asking for that is logged.
SceneLoad unload(std::string name);
bool is_loaded(std::string_view name);
/// The scene that new top-level objects go to. A single load makes its scene the active one.
std::string active();
/// Throws unless that scene is loaded.
void set_active(std::string_view name);
/// The name of the last scene loaded singly.
const std::string& last_single();
/// The top-level objects of every loaded scene, then those kept across scenes.
std::vector<Ref<Object>> top_objects();

}  // namespace scenes

/// The first active object with that name, or at that path below one with the path's first name.
Ref<Object> find_object(std::string_view path);
Ref<Object> find_tagged(std::string_view tag);
std::vector<Ref<Object>> find_all_tagged(std::string_view tag);

namespace detail {
/// The components of all active objects, in creation order.
std::vector<Component*> active_components(bool (*test)(const Component*));
}  // namespace detail

/// The components of that class on active objects, in creation order. It walks every scene: not for each step.
template <class T>
std::vector<Ref<T>> find_all() {
    std::vector<Ref<T>> matches;
    for (Component* match : detail::active_components(detail::is_a<T>))
        matches.emplace_back(dynamic_cast<T*>(match), *match);
    return matches;
}

template <class T>
Ref<T> find_first() {
    const auto matches = find_all<T>();
    return matches.empty() ? Ref<T>() : matches.front();
}

/// The same as `find_all`, by a registered class name; throws on an unknown one.
std::vector<Ref<Component>> find_all(std::string_view class_name);

}  // namespace engine
