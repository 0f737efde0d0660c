/*
 * Keeps the pool groups by name, makes them on demand and passes spawn requests on to them. A
 * release does not consult the map, because each pooled object carries a link to its own group.
 * Groups leave the map before they are cleared, so a lookup never finds one half torn down.
 */
#include "game/core/pool/PoolManager.h"

#include "engine/scene/delayed_call.h"
#include "game/core/util/Util.h"

namespace game {

REGISTER_COMPONENT(PoolManager);

Ref<Object> PoolManager::SpawnAndClone(const PoolSource& prefab, const Ref<Object>& parent, Vec3 localPosition,
                                       Vec3 localScale, Vec3 localEulerAngles) {
    const Ref<Object> spawned = Spawn(prefab, true);
    if (!spawned) return {};
    if (parent) spawned->set_parent(parent, Keep::local);
    // A reused spare keeps its last user's placement, so all three values are set each time, after
    // the parent they are relative to.
    spawned->set_local_position(localPosition);
    spawned->set_local_scale(localScale);
    spawned->set_local_euler(localEulerAngles);
    return spawned;
}

Ref<Object> PoolManager::Spawn(const PoolSource& prefab, bool isAutoCreate, const Ref<Object>& folder) {
    if (!prefab) return {};
    // Groups are told apart by name alone: two templates with the same name share the first one's
    // group.
    if (isAutoCreate && !IsHaveGroup(prefab.Name())) AddGroup(prefab.Name(), prefab, folder);
    return Spawn(prefab.Name());
}

Ref<Object> PoolManager::Spawn(const std::string& name) {
    const auto group = _pools.find(name);
    // The copied pointer keeps the group alive during the call, even if it is removed from the map
    // meanwhile.
    return group == _pools.end() ? nullptr : std::shared_ptr(group->second)->Spawn();
}

void PoolManager::DestroyPoolObject(const Ref<Object>& obj) {
    if (!obj) return;
    const auto memory = obj->get<PoolMemory>();
    memory ? memory->OnPoolDestroy() : obj->destroy();
}

void PoolManager::Destroy(const Ref<Object>& objectToDestroy, float time) {
    if (time <= 0) return DestroyPoolObject(objectToDestroy);
    call_after(time, objectToDestroy, [objectToDestroy] { DestroyPoolObject(objectToDestroy); });
}

std::shared_ptr<PoolGroup> PoolManager::AddGroup(const std::string& name, const PoolSource& prefab,
                                                 const Ref<Object>& folder) {
    // The lambda holds its own copy of the source, since the group calls it long after this
    // reference is gone.
    return AddGroup(name, PoolGroup::Create([prefab] { return prefab.Copy(); }), folder);
}

std::shared_ptr<PoolGroup> PoolManager::AddGroup(const std::string& name, PoolGroup::Create func,
                                                 const Ref<Object>& folder) {
    // A new name gets an empty entry here, filled below through the reference; for a taken one,
    // `func` and `folder` go unused.
    auto& group = _pools[name];
    if (group) {
        Util::LogError("PoolManager.AddGroup({}) 名称重复", name);
    } else {
        group = std::make_shared<PoolGroup>(this, std::move(func), folder ? folder : Object::create(name, object()));
    }
    return group;
}

bool PoolManager::DestroyGroup(const std::string& name) {
    const auto group = _pools.extract(name);
    if (group) group.mapped()->Clear();
    return !group.empty();
}

void PoolManager::Clear() {
    for (const auto& [name, group] : std::exchange(_pools, {})) group->Clear();
}

}  // namespace game
