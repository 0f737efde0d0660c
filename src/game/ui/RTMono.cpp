/*
 * Holds eight tables of name and value pairs, filled from content through describe, and searches
 * them linearly by name. The finders return copies, so a caller cannot alter the tables through a
 * result.
 */
#include "game/ui/RTMono.h"

#include "engine/assets/fields.h"

namespace game {

REGISTER_COMPONENT(RTMono);

namespace {

// {0} is the name of the object that carries the component, {1} the name that was looked for.
constexpr char no_control[] = "RTMono[{0}]上无控件[{1}]";
constexpr char no_object[] = "RTMono[{0}]上无对象[{1}]";

// Points into the table, so the result holds only while the table is unchanged. If a name occurs
// twice, the first entry wins.
template <class T>
const T* Lookup(const std::vector<std::pair<std::string, T>>& table, std::string_view name) {
    for (const auto& [key, value] : table) {
        if (key == name) return &value;
    }
    return nullptr;
}

}  // namespace

void RTMono::describe(Fields& fields) {
    fields("nameGameObject", nameGameObject);
    fields("nameGameObjectArray", nameGameObjectArray);
    fields("nameString", nameString);
    fields("nameStringArray", nameStringArray);
    fields("nameObject", nameObject);
    fields("nameObjectArray", nameObjectArray);
    fields("nameAssetReference", nameAssetReference);
    fields("nameAssetReferenceArray", nameAssetReferenceArray);
}

template <class T>
T RTMono::FindOrWarn(const Named<T>& table, std::string_view name, const char* warning) const {
    if (const T* value = Lookup(table, name)) return *value;
    // fmt::runtime puts off the check of the format to run time, so a new warning text must make
    // do with these two arguments.
    log::warning(fmt::runtime(warning), object().name(), name);
    return {};
}

Ref<Object> RTMono::FindGameObject(std::string_view name) const {
    return FindOrWarn(nameGameObject, name, no_control);
}

std::vector<Ref<Object>> RTMono::FindGameObjectArray(std::string_view name) const {
    return FindOrWarn(nameGameObjectArray, name, no_control);
}

// The default stands in only for a missing name; an entry whose text is empty returns that empty
// text.
std::string RTMono::FindString(std::string_view name, std::string defaultValue) const {
    const std::string* text = Lookup(nameString, name);
    return text ? *text : defaultValue;
}

std::vector<std::string> RTMono::FindStringArray(std::string_view name) const {
    const auto* texts = Lookup(nameStringArray, name);
    return texts ? *texts : std::vector<std::string>();
}

Value RTMono::FindObject(std::string_view name) const {
    return FindOrWarn(nameObject, name, no_object);
}

std::vector<Value> RTMono::FindObjectArray(std::string_view name) const {
    return FindOrWarn(nameObjectArray, name, no_object);
}

std::string RTMono::FindAssetReference(std::string_view name) const {
    return FindOrWarn(nameAssetReference, name, no_control);
}

std::vector<std::string> RTMono::FindAssetReferenceArray(std::string_view name) const {
    return FindOrWarn(nameAssetReferenceArray, name, no_control);
}

// Tells whether the name is listed, even if the reference stored under it is empty.
bool RTMono::HasGameObject(std::string_view name) const {
    return Lookup(nameGameObject, name);
}

}  // namespace game
