/// The named references of a template or scene object, so that code finds its parts by a fixed name.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/value.h"
#include "game/core/prelude.h"

namespace game {

/// In content: `RTMono { nameGameObject = { ["关闭"] = ref "Close" }, nameStringArray = { steps = {"1", "2"} } }`.
class RTMono : public Component {
public:
    void describe(Fields& fields) override;

    // A miss gives nothing, and all but the text lookups warn about it.
    Ref<Object> FindGameObject(std::string_view name) const;
    std::vector<Ref<Object>> FindGameObjectArray(std::string_view name) const;
    std::string FindString(std::string_view name, std::string defaultValue = {}) const;
    std::vector<std::string> FindStringArray(std::string_view name) const;
    /// An asset of any kind, as written in content: `read_as<Asset<Texture>>(mono->FindObject("icon"))`.
    Value FindObject(std::string_view name) const;
    std::vector<Value> FindObjectArray(std::string_view name) const;
    /// The resource path of an asset that is loaded on demand.
    std::string FindAssetReference(std::string_view name) const;
    std::vector<std::string> FindAssetReferenceArray(std::string_view name) const;

    /// For parts that are optional: no warning.
    bool HasGameObject(std::string_view name) const;

    /// The component of a named object; throws when either is missing.
    template <class T>
    Ref<T> Find(std::string_view name) const {
        return FindGameObject(name)->require<T>();
    }
    template <class T>
    std::vector<Ref<T>> FindAll(std::string_view name) const {
        std::vector<Ref<T>> found;
        for (const Ref<Object>& entry : FindGameObjectArray(name)) found.push_back(entry->require<T>());
        return found;
    }

private:
    template <class T>
    using Named = std::vector<std::pair<std::string, T>>;

    template <class T>
    T FindOrWarn(const Named<T>& table, std::string_view name, const char* warning) const;

    Named<Ref<Object>> nameGameObject;
    Named<std::vector<Ref<Object>>> nameGameObjectArray;
    Named<std::string> nameString;
    Named<std::vector<std::string>> nameStringArray;
    Named<Value> nameObject;
    Named<std::vector<Value>> nameObjectArray;
    Named<std::string> nameAssetReference;
    Named<std::vector<std::string>> nameAssetReferenceArray;
};

}  // namespace game
