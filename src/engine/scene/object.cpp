/*
 * Keeps a tree in which a parent owns its children through unique_ptr and a child points back with
 * a raw parent_. World matrices are cached: a change of placement marks the object and everything
 * below it as moved, and the next read recomputes what it needs, parents first. The root of a tree
 * is a top object, known by having no parent, which path(), parent() and root() leave out.
 * Destruction and changes of activity go through Lifecycle.
 */
#include "engine/scene/object.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/delayed_call.h"
#include "engine/scene/internal.h"

namespace engine {

using detail::Lifecycle;

namespace {

/// Divides, giving `fallback` on an axis that is scaled to nothing.
Vec3 unscaled(Vec3 vector, Vec3 scale, Vec3 fallback) {
    constexpr float smallest_scale = 1e-8f;
    for (int i = 0; i < 3; ++i) vector[i] = std::abs(scale[i]) > smallest_scale ? vector[i] / scale[i] : fallback[i];
    return vector;
}

}  // namespace

// An index is the name's place in the list, so names are never removed or reordered. The first new
// name gets 1, with the mask 1 << 1 = 2. Once 32 are known, another one gives index 32 and throws,
// since a 32-bit LayerMask has no bit left for it.
int layer_index(std::string_view name) {
    constexpr std::size_t most_layers = 32;
    static std::vector<std::string> names{"Default"};
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    if (index == most_layers) throw std::length_error(fmt::format("no room for the layer \"{}\"", name));
    if (index == names.size()) names.emplace_back(name);
    return static_cast<int>(index);
}

Object::Object(std::string name) : name_(std::move(name)) {}

// Defined here because the header only declares detail::Origin, which must be complete where
// origin_ is deleted.
Object::~Object() = default;

Ref<Object> Object::create(std::string name, const Ref<Object>& parent) {
    Object& holder = detail::parent_or_top(parent);
    auto* object = new Object(std::move(name));
    object->attach_to(holder);
    object->active_ = holder.active_;
    return object;
}

void Object::destroy() {
    Lifecycle::destroy_later(Ref<Object>(this));
}

void Object::destroy_after(float seconds) {
    call_after(seconds, this, [this] { destroy(); });
}

void Object::destroy_now() {
    Lifecycle::destroy(*this);
}

void Object::keep_across_scenes() {
    Object& top = *root();
    if (top.parent_ != &detail::kept_top()) top.detach().release()->attach_to(detail::kept_top());
}

std::string Object::path() const {
    return parent_ && !parent_->is_scene_top() ? parent_->path() + "/" + name_ : name_;
}

void Object::set_active(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    Lifecycle::refresh_activity(*this);
}

void Object::add(std::unique_ptr<Component> component) {
    // The reference is to the component, not to its slot, so it stays good if a handler run by
    // reconcile() adds more components and the vector grows.
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    Lifecycle::reconcile(added);
}

void Object::throw_missing(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("\"{}\" has no {}", path(), detail::plain_name(type)));
}

// The tree.

/// The parent takes ownership.
void Object::attach_to(Object& parent) {
    parent_ = &parent;
    parent.children_.emplace_back(this);
    mark_moved();
}

std::unique_ptr<Object> Object::detach() {
    const auto place = parent_->children_.begin() + sibling_index();
    // Ownership must leave the slot before the erase, which would otherwise destroy the object.
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

Ref<Object> Object::parent() const {
    return parent_ && !parent_->is_scene_top() ? parent_ : nullptr;
}

void Object::set_parent(const Ref<Object>& parent, Keep keep) {
    // An empty or dead handle means the top of the tree that the object is in now.
    Object* target = parent ? parent.get() : root()->parent_;
    if (target == parent_) return;
    if (target->is_under(*this)) throw std::logic_error(fmt::format("\"{}\" cannot go below itself", path()));
    if (keep == Keep::world) {
        // These are worked out while the old parent still counts, and stored without the setters
        // because attach_to() below marks the object moved.
        const Vec3 place = target->to_local(position());
        const Quat turn = inverse(target->rotation()) * rotation();
        // Per axis, a world scale of 6 under a target of 2 becomes 3; where the target is scaled
        // to nothing, the old local scale stays.
        scale_ = unscaled(world_scale(), target->world_scale(), scale_);
        position_ = place;
        rotation_ = turn;
    }
    detach().release()->attach_to(*target);
    Lifecycle::refresh_activity(*this);
}

Ref<Object> Object::root() {
    Object* top = this;
    while (top->parent_ && !top->parent_->is_scene_top()) top = top->parent_;
    return top;
}

bool Object::is_under(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->is_under(ancestor));
}

Ref<Object> Object::child(int index) const {
    if (index < 0 || index >= child_count())
        throw std::out_of_range(fmt::format("\"{}\" has no child {}", path(), index));
    return children_[index].get();
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> copy;
    copy.reserve(children_.size());
    for (const auto& child : children_) copy.emplace_back(child.get());
    return copy;
}

Ref<Object> Object::find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        // A failed branch does not end the search: of two children called "Model", the second is
        // tried when the first has no "Door".
        if (Ref<Object> found = child->find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Object> Object::at(std::string_view child_path) const {
    Ref<Object> found = find(child_path);
    if (!found) throw std::out_of_range(fmt::format("\"{}\" has no child \"{}\"", path(), child_path));
    return found;
}

int Object::sibling_index() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::set_sibling_index(int index) {
    const int count = parent_->child_count();
    const auto first = parent_->children_.begin();
    const auto from = first + sibling_index();
    // Of four children, -1 means 3, and -9 gives -5, which is held at 0. Moving A in A B C D to 3
    // gives B C D A: the others keep their order.
    const auto to = first + std::clamp(index < 0 ? count + index : index, 0, count - 1);
    if (from < to) std::rotate(from, from + 1, to + 1);
    if (to < from) std::rotate(to, from, from + 1);
}

// Placement.

void Object::mark_moved() {
    // So on_moved() is called once, and not again until a read of the world placement clears the
    // flag.
    if (moved_) return;  // Then so is everything below.
    moved_ = true;
    for (const auto& child : children_) child->mark_moved();
    if (!has_move_watchers_) return;
    for (const auto& component : components_) {
        if (component->watches_moves_) component->on_moved();
    }
}

void Object::refresh_world() const {
    world_ = compose(position_, rotation_, scale_);
    world_rotation_ = rotation_;
    if (parent_ && !parent_->is_scene_top()) {
        // This must come before the next line: world_matrix() refreshes the parent, and only then
        // is the parent's world_rotation_ current.
        world_ = parent_->world_matrix() * world_;
        world_rotation_ = parent_->world_rotation_ * rotation_;
    }
    moved_ = false;
    ++stamp_;
}

void Object::set_local_position(Vec3 position) {
    if (position_ == position) return;
    position_ = position;
    mark_moved();
}

void Object::set_local_rotation(Quat rotation) {
    if (rotation_ == rotation) return;
    rotation_ = rotation;
    mark_moved();
}

void Object::set_local_scale(Vec3 scale) {
    if (scale_ == scale) return;
    scale_ = scale;
    mark_moved();
}

void Object::reset_placement() {
    set_local_position(Vec3(0));
    set_local_rotation(no_rotation);
    set_local_scale(1);
}

Quat Object::rotation() const {
    if (moved_) refresh_world();
    return world_rotation_;
}

Vec3 Object::world_scale() const {
    return parent_ ? parent_->world_scale() * scale_ : scale_;
}

void Object::set_position(Vec3 position) {
    set_local_position(parent_ ? parent_->to_local(position) : position);
}

void Object::set_rotation(Quat rotation) {
    // Under a parent turned by 30 degrees, a world turn of 90 about the same axis is stored as 60.
    // Normalizing keeps rounding errors from building up.
    set_local_rotation(normalize(parent_ ? inverse(parent_->rotation()) * rotation : rotation));
}

void Object::look_at(Vec3 target) {
    const Vec3 direction = unit(target - position());
    if (direction != Vec3(0)) set_rotation(facing(direction));
}

// Undoes one level after another from the top down, because a matrix with an axis scaled to zero
// has no inverse. With position 10 and scale 2, a point at 14 in the parent gives 2. The conjugate
// equals the inverse only for a rotation of unit length.
Vec3 Object::to_local(Vec3 world_point) const {
    const Vec3 in_parent = parent_ ? parent_->to_local(world_point) : world_point;
    return unscaled(conjugate(rotation_) * (in_parent - position_), scale_, Vec3(0));
}

}  // namespace engine
