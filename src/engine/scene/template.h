/// A described tree of objects, from which any number of live ones are made.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/assets/value.h"
#include "engine/scene/object.h"

namespace engine {

class Template {
public:
    /// `file` names the source in error messages.
    Template(Value description, std::string file);
    static Asset<Template> load(std::string_view path);
    static Template from_value(const Value& description);

    /// The name that instances begin with.
    const std::string& name() const { return name_; }
    const Value& description() const { return description_; }
    const std::string& file() const { return file_; }

private:
    Value description_;
    std::string file_;
    std::string name_;
};

/// Makes an instance with the template's own local placement, under `parent` or at the top of the active scene. The
/// creation and enable handlers run inside this call. Bad content throws a `ContentError` and leaves nothing behind.
Ref<Object> instantiate(const Template& source, const Ref<Object>& parent = {});
Ref<Object> instantiate(const Asset<Template>& source, const Ref<Object>& parent = {});
Ref<Object> instantiate(std::string_view path, const Ref<Object>& parent = {});
/// The same, already at a place in the world when the handlers run.
Ref<Object> instantiate(const Asset<Template>& source, Vec3 position, Quat rotation, const Ref<Object>& parent = {});

/// For tools: builds a template, or a scene's list of objects, under a new inactive object and returns that. Every
/// field and reference has been checked, but no handler has run, so components can be removed before it is switched on.
Ref<Object> instantiate_dormant(const Value& description, const std::string& file);

}  // namespace engine
