/*
 * Turns a row of the "model" table into a live object: finds its template, instantiates it and, if
 * the row gives a delay, has it destroy itself later.
 */
#include "game/data/equipment/ModelDataManager.h"

#include "game/core/behaviours/SmallBehaviours.h"
#include "game/core/scenes/BaseScene.h"

namespace game {

REGISTER_TABLE(ModelDataManager);

namespace {

Ref<Object> WithLifetime(Ref<Object> instance, float seconds) {
    if (seconds > 0) instance->add<DelayDestory>()->delayTime = seconds;
    return instance;
}

}  // namespace

Asset<Template> ModelData::GetResGameObject() const {
    if (Asset<Template> found = BaseScene::FindPrefab(path)) return found;
    // Throws instead of returning null, so both CreateModel overloads can instantiate the result
    // without a check.
    throw TableError(fmt::format("model {} has no template \"{}\"", id, path));
}

Ref<Object> ModelData::CreateModel(Ref<Object> parent) const {
    const Ref<Object> instance = instantiate(GetResGameObject(), parent);
    instance->reset_placement();
    return WithLifetime(instance, delayDes);
}

Ref<Object> ModelData::CreateModel(Vec3 pos) const {
    const Ref<Object> instance = instantiate(GetResGameObject());
    instance->set_position(pos);
    return WithLifetime(instance, delayDes);
}

}  // namespace game
