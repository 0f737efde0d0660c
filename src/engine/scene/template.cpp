/*
 * Builds live objects from content descriptions. Origin::build makes the whole tree under a holder
 * in two passes: first the objects and bare components, then the components' fields. Origin::make
 * and release_all then move the result to its real parent and refresh its activity, which is when
 * handlers run. A failure while building takes the new objects off the holder again and is
 * rethrown with the file's name. A dormant tree is built the same way but moved under an inactive
 * object instead.
 */
#include "engine/scene/template.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/scene/internal.h"

namespace engine {

using detail::Lifecycle;
using detail::Origin;

namespace {

/// The file being built, for the templates that are written in place inside it.
std::string file_being_built = "a template";

Ref<Object> make_instance(const Template& source, const Ref<Object>& parent,
                          const std::function<void(Object&)>& place) {
    const auto holder = Lifecycle::make_top(false);
    // The callback runs after the object has its real parent and before its activity is refreshed,
    // so a world placement is right when handlers first see it.
    return Origin::make(source.description(), *holder, source.file(), detail::parent_or_top(parent), [&](Object& made) {
        made.set_name(source.name());
        if (place) place(made);
    });
}

const Template& loaded(const Asset<Template>& source) {
    if (!source) throw std::logic_error("instantiated a template that is not set");
    return *source;
}

}  // namespace

/// A component that exists, but whose fields wait until the whole tree does.
struct Origin::Unread {
    Component* component;
    Value description;
};

// A `false` makes nothing, an "object" table becomes a child, and a table of another type becomes
// a component. An untyped table without named entries is a list whose items go to the same object,
// so lists can nest.
void Origin::add_item(const Value& item, Object& object, std::vector<Unread>& unread) {
    if (item.is_bool() && !item.flag()) return;
    if (item.type() == "object") return add_child(item, object, unread);
    try {
        if (!item.is_table()) item.throw_expected("an object or a component");
        if (item.type().empty() && !item.entries().empty()) {
            throw ContentError(fmt::format("\"{}\" stands in a table that is neither an object nor a component",
                                           item.entries()[0].first));
        }
        if (!item.type().empty()) {
            const ComponentClass* type = ComponentClass::find(item.type());
            if (!type || !type->create) throw ContentError(fmt::format("unknown component class \"{}\"", item.type()));
            if (object.is_scene_top()) throw ContentError(fmt::format("{} stands outside any object", item.type()));
            Component& component = *object.components_.emplace_back(type->create());
            component.object_ = &object;
            // The fields wait, since they may refer to objects that come later in the content.
            return unread.push_back({&component, item});
        }
    } catch (const std::exception& failure) {
        throw ContentError(object.path(), failure);
    }
    // Stands outside the try block because the inner calls add their own object path; wrapping
    // here would add a path again at each level.
    for (const Value& inner : item.items()) add_item(inner, object, unread);
}

void Origin::add_child(const Value& node, Object& parent, std::vector<Unread>& unread) {
    auto& object = *new Object("");
    // Attached before its fields are read, so that the parent owns the object and path() can name
    // it in errors.
    object.attach_to(parent);
    object.origin_ = std::make_unique<Origin>(Origin{node});
    object.layer_ = parent.layer_;
    Fields fields(node);
    try {
        std::string layer;
        fields("name", object.name_);
        fields("position", object.position_);
        fields("rotation", object.rotation_);
        fields("scale", object.scale_);
        fields("active", object.active_self_);
        fields("tag", object.tag_);
        fields("layer", layer);
        if (!layer.empty()) object.layer_ = layer_index(layer);
        fields.take_items();
        fields.finish();
    } catch (const std::exception& failure) {
        throw ContentError(object.path(), failure);
    }
    for (const Value& item : node.items()) add_item(item, object, unread);
}

void Origin::read_fields(const Unread& unread) {
    Component& component = *unread.component;
    try {
        Fields fields(unread.description, component.object_);
        fields("enabled", component.enabled_);
        component.describe(fields);
        fields.finish();
    } catch (const std::exception& failure) {
        throw ContentError(component.debug_name(), failure);
    }
}

void Origin::build(const Value& description, Object& holder, const std::string& file) {
    // The holder may already have children: a duplicate is built beside its model. With 3 there
    // before, a failure cuts the list back to 3 and the model stays.
    const int children_before = holder.child_count();
    file_being_built = file;
    try {
        std::vector<Unread> unread;
        add_item(description, holder, unread);
        for (const Unread& component : unread) read_fields(component);
    } catch (const std::exception& failure) {
        holder.children_.resize(children_before);
        throw ContentError(file, failure);
    }
}

Ref<Object> Origin::make(const Value& description, Object& holder, const std::string& file, Object& parent,
                         const std::function<void(Object&)>& prepare) {
    build(description, holder, file);
    // New children go to the end of the list, so the last one is the tree just built.
    const Ref<Object> made = holder.children_.back()->detach().release();
    made->attach_to(parent);
    prepare(*made);
    Lifecycle::refresh_activity(*made);
    return made;
}

void Origin::release_all(Object& holder, Object& top) {
    // The objects arrive while the top counts as inactive, and one refresh then wakes the whole
    // scene, so no handler runs before its neighbours are in place.
    top.active_ = false;
    for (const auto& object : holder.children()) object->detach().release()->attach_to(top);
    Lifecycle::refresh_activity(top);
}

// The copy is built beside its model, where references that lead outward find the same objects.
Ref<Object> Object::duplicate(const Ref<Object>& parent) const {
    if (!origin_) throw std::logic_error(fmt::format("\"{}\" was not made from content, so it has no copy", path()));
    return Origin::make(origin_->description, *parent_, "a copy", detail::parent_or_top(parent), [this](Object& copy) {
        // Only these values follow the live object. Component fields and children come from the
        // description, so later changes to them are not copied.
        copy.name_ = name_;
        copy.active_self_ = active_self_;
        copy.set_local_position(position_);
        copy.set_local_rotation(rotation_);
        copy.set_local_scale(scale_);
    });
}

Template::Template(Value description, std::string file) : description_(std::move(description)), file_(std::move(file)) {
    try {
        if (description_.type() != "object") description_.throw_expected("an object");
        // Only the name is read here; mistakes in other fields surface when an instance is built.
        Fields root(description_);
        root("name", name_);
    } catch (const std::exception& failure) {
        throw ContentError(file_, failure);
    }
}

Asset<Template> Template::load(std::string_view path) {
    auto result = std::make_shared<Template>(assets::description(path), assets::source_name(path));
    // "props/barrel" gives "barrel". Without a slash, rfind returns npos, npos + 1 wraps to 0 and
    // the whole path is used.
    if (result->name_.empty()) result->name_ = path.substr(path.rfind('/') + 1);
    return result;
}

Template Template::from_value(const Value& description) {
    return Template(description, file_being_built);
}

Ref<Object> instantiate(const Template& source, const Ref<Object>& parent) {
    return make_instance(source, parent, {});
}

Ref<Object> instantiate(const Asset<Template>& source, const Ref<Object>& parent) {
    return instantiate(loaded(source), parent);
}

Ref<Object> instantiate(std::string_view path, const Ref<Object>& parent) {
    return instantiate(assets::load<Template>(path), parent);
}

Ref<Object> instantiate(const Asset<Template>& source, Vec3 position, Quat rotation, const Ref<Object>& parent) {
    return make_instance(loaded(source), parent, [&](Object& made) {
        made.set_position(position);
        made.set_rotation(rotation);
    });
}

Ref<Object> instantiate_dormant(const Value& description, const std::string& file) {
    const auto holder = Lifecycle::make_top(false);
    Origin::build(description, *holder, file);
    const Ref<Object> shelf = Object::create("dormant");
    // Switched off before the objects move in, so that the move does not activate them.
    shelf->set_active(false);
    for (const auto& object : holder->children()) object->set_parent(shelf, Keep::local);
    return shelf;
}

}  // namespace engine
