/// A thing in a scene: a name, a place in the tree and in the world, and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Template;
namespace detail {
struct Origin;
}

/// Layers are named in content and numbered on first use; "Default" is 0. At most 32.
int layer_index(std::string_view name);
using LayerMask = std::uint32_t;
inline constexpr LayerMask all_layers = ~LayerMask(0);
inline LayerMask layer_mask(std::string_view name) {
    return LayerMask(1) << layer_index(name);
}

/// What stays the same when an object changes parent.
enum class Keep { world, local };
/// Whether a search below an object enters children that are switched off.
enum class Search { active, all };

class Object final : public Tracked {
public:
    /// An empty object under `parent`, or at the top of the active scene.
    static Ref<Object> create(std::string name, const Ref<Object>& parent = {});
    /// A fresh copy made from the content that this object was made from, with its present name, local placement and
    /// switch. References that led out of it lead to the same objects.
    Ref<Object> duplicate(const Ref<Object>& parent = {}) const;
    ~Object() override;

    /// Destroys this and all below it at the end of the step; handles stay good until then.
    void destroy();
    void destroy_after(float seconds);
    void destroy_now();
    /// Lifts the top-level object that holds this one out of its scene, so that no scene load destroys it.
    void keep_across_scenes();

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    /// The names from the top of the scene down to this, joined by "/".
    std::string path() const;
    std::string debug_name() const override { return path(); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool has_tag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }

    /// This object's own switch.
    bool active_self() const { return active_self_; }
    /// Switched on, and so is everything above it.
    bool is_active() const { return active_; }
    void set_active(bool active);
    /// Switches it off and on, which starts its effects and animations anew.
    void replay() {
        set_active(false);
        set_active(true);
    }

    // The tree.

    /// Empty at the top of a scene.
    Ref<Object> parent() const;
    /// The parent, or at the top the nameless object that holds the whole scene: for searches only.
    Object* container() const { return parent_; }
    void set_parent(const Ref<Object>& parent, Keep keep = Keep::world);
    /// The top-level object that holds this one.
    Ref<Object> root();
    /// True for itself too.
    bool is_under(const Object& ancestor) const;
    int child_count() const { return static_cast<int>(children_.size()); }
    /// Throws when out of range.
    Ref<Object> child(int index) const;
    /// A copy, safe to walk while the tree changes.
    std::vector<Ref<Object>> children() const;
    /// The children themselves, for walks that change nothing.
    const std::vector<std::unique_ptr<Object>>& child_list() const { return children_; }
    /// The object at a child path such as "Model/Door", active or not; empty when there is none.
    Ref<Object> find(std::string_view path) const;
    /// The same, but throws when there is none.
    Ref<Object> at(std::string_view path) const;
    int sibling_index() const;
    /// The index is held within range; a negative one counts from the end.
    void set_sibling_index(int index);

    // Placement, relative to the parent and in the world.

    Vec3 local_position() const { return position_; }
    Quat local_rotation() const { return rotation_; }
    Vec3 local_euler() const { return to_euler(rotation_); }
    Vec3 local_scale() const { return scale_; }
    void set_local_position(Vec3 position);
    void set_local_rotation(Quat rotation);
    void set_local_euler(Vec3 angles) { set_local_rotation(from_euler(angles)); }
    void set_local_scale(Vec3 scale);
    void set_local_scale(float scale) { set_local_scale(Vec3(scale)); }
    /// Local position zero, no rotation, scale one.
    void reset_placement();

    Vec3 position() const { return Vec3(world_matrix()[3]); }
    Quat rotation() const;
    Vec3 euler() const { return to_euler(rotation()); }
    /// The product of the scales down to here.
    Vec3 world_scale() const;
    void set_position(Vec3 position);
    void set_rotation(Quat rotation);
    void set_euler(Vec3 angles) { set_rotation(from_euler(angles)); }
    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    /// Points z at a place in the world; does nothing when already standing there.
    void look_at(Vec3 target);
    /// Turns about its own axes.
    void rotate(Vec3 angles) { set_local_rotation(normalize(rotation_ * from_euler(angles))); }

    const Mat4& world_matrix() const {
        if (moved_) refresh_world();
        return world_;
    }
    /// Differs from its last reading exactly when the world matrix may have changed since.
    std::uint32_t change_stamp() const {
        if (moved_) refresh_world();
        return stamp_;
    }
    Vec3 to_world(Vec3 local_point) const { return Vec3(world_matrix() * Vec4(local_point, 1)); }
    /// An axis that is scaled to zero gives 0.
    Vec3 to_local(Vec3 world_point) const;

    // Components. `T` may be a base class or an interface.

    /// Its creation and enable handlers run inside this call, if the object is active.
    template <class T>
    Ref<T> add() {
        auto component = std::make_unique<T>();
        Ref<T> handle(component.get());
        add(std::move(component));
        return handle;
    }
    void add(std::unique_ptr<Component> component);

    /// The first of that class; empty when there is none.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return Ref<T>(match, *component);
        }
        return {};
    }
    /// The same, but throws when there is none.
    template <class T>
    Ref<T> require() const {
        Ref<T> match = get<T>();
        if (!match) throw_missing(typeid(T));
        return match;
    }
    template <class T>
    Ref<T> get_or_add() {
        Ref<T> match = get<T>();
        return match ? match : add<T>();
    }
    template <class T>
    std::vector<Ref<T>> get_all() const {
        std::vector<Ref<T>> matches;
        collect(matches);
        return matches;
    }
    /// On this object or below it, depth first.
    template <class T>
    Ref<T> get_in_children(Search search = Search::active) const {
        Ref<T> match = get<T>();
        for (auto child = children_.begin(); !match && child != children_.end(); ++child) {
            if (search == Search::all || (*child)->active_self_) match = (*child)->get_in_children<T>(search);
        }
        return match;
    }
    template <class T>
    std::vector<Ref<T>> get_all_in_children(Search search = Search::active) const {
        std::vector<Ref<T>> matches;
        collect_below(matches, search);
        return matches;
    }
    /// On this object or the nearest above it.
    template <class T>
    Ref<T> get_in_parents() const {
        Ref<T> match = get<T>();
        return match || !parent_ ? match : parent_->get_in_parents<T>();
    }
    /// The components themselves, for walks that change nothing.
    const std::vector<std::unique_ptr<Component>>& component_list() const { return components_; }

private:
    friend Component;
    friend detail::Lifecycle;
    friend detail::Origin;

    explicit Object(std::string name);
    bool is_scene_top() const { return !parent_; }
    void attach_to(Object& parent);
    std::unique_ptr<Object> detach();
    void mark_moved();
    void refresh_world() const;
    [[noreturn]] void throw_missing(const std::type_info& type) const;

    template <class T>
    void collect(std::vector<Ref<T>>& matches) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match, *component);
        }
    }
    template <class T>
    void collect_below(std::vector<Ref<T>>& matches, Search search) const {
        collect(matches);
        for (const auto& child : children_) {
            if (search == Search::all || child->active_self_) child->collect_below(matches, search);
        }
    }

    mutable bool moved_ = true;
    bool active_self_ = true;
    bool active_ = false;
    bool dying_ = false;
    bool has_move_watchers_ = false;
    bool has_hosted_routines_ = false;
    mutable std::uint32_t stamp_ = 0;
    int layer_ = 0;
    mutable Mat4 world_{1};
    mutable Quat world_rotation_ = no_rotation;
    Vec3 position_{0};
    Quat rotation_ = no_rotation;
    Vec3 scale_{1};
    Object* parent_ = nullptr;  ///< Top-level objects hang from their scene's hidden top object.
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
    std::unique_ptr<detail::Origin> origin_;
};

}  // namespace engine
