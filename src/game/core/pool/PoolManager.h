/// Recycles the objects that the game spawns by the hundred, in one group for each template name.
#pragma once

#include <map>

#include "game/core/RootSingleton.h"
#include "game/core/pool/PoolGroup.h"

namespace game {

class PoolManager : public Component {
public:
    static PoolManager& I() { return RootSingleton<PoolManager>::Instance(); }

    /// An active object of the template's group, placed under `parent` when one is given. Empty for a null template.
    Ref<Object> SpawnAndClone(const PoolSource& prefab, const Ref<Object>& parent = {}, Vec3 localPosition = Vec3(0),
                              Vec3 localScale = Vec3(1), Vec3 localEulerAngles = Vec3(0));
    /// Empty when there is no such group and none may be made. `folder` is where a new group keeps its spares.
    Ref<Object> Spawn(const PoolSource& prefab, bool isAutoCreate, const Ref<Object>& folder = {});
    Ref<Object> Spawn(const std::string& name);

    /// Takes a pooled object back and destroys any other. Releasing one twice, or one that is gone, does nothing.
    static void DestroyPoolObject(const Ref<Object>& obj);
    /// The same after that much game time.
    void Destroy(const Ref<Object>& objectToDestroy, float time);

    /// A name that is taken is an error, and gives the group that has it.
    std::shared_ptr<PoolGroup> AddGroup(const std::string& name, const PoolSource& prefab,
                                        const Ref<Object>& folder = {});
    std::shared_ptr<PoolGroup> AddGroup(const std::string& name, PoolGroup::Create func,
                                        const Ref<Object>& folder = {});
    bool DestroyGroup(const std::string& name);
    bool IsHaveGroup(const std::string& name) const { return _pools.contains(name); }
    /// Destroys every spare and forgets every group. Objects that are out are destroyed when they come back.
    void Clear();

private:
    std::map<std::string, std::shared_ptr<PoolGroup>> _pools;
};

}  // namespace game
