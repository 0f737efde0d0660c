/// The catalogue of templates for actors, weapons and effects.
#pragma once

#include "engine/scene/template.h"
#include "game/data/table/TableManager.h"

namespace game {

struct ModelData {
    int id = 0;
    std::string path;
    float delayDes = 0;  ///< Seconds after which an instance destroys itself; 0 keeps it.
    TABLE_COLUMNS(id, path, delayDes)

    int Key() const { return id; }
    /// The template: the current scene's preloaded one, if it has it.
    Asset<Template> GetResGameObject() const;
    /// Makes an instance under `parent`, at its origin, unturned and unscaled.
    Ref<Object> CreateModel(Ref<Object> parent) const;
    /// Makes an instance at a place in the world.
    Ref<Object> CreateModel(Vec3 pos) const;
};

class ModelDataManager : public TableManager<ModelData, ModelDataManager> {
public:
    static constexpr char table[] = "model";

    const RowIndex<int, ModelData> mGroups = IndexByKey();  ///< By `id`.
};

}  // namespace game
