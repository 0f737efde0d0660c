/*
 * Puts getters for each sort of dropped object in front of the shared `PoolManager`. `OnStart`
 * copies the templates and the ore scale from the backpack, and `Spawn` calls it again if a
 * template is still empty, then clones and places the object. The cannonball and the super drill
 * are instead fetched on first use and go through `Get_Gold`, which sets neither place nor scale.
 * `Recycle` takes back what any of these handed out.
 */
#include "game/mining/drops/ObjPool.h"

#include "engine/render/mesh_renderer.h"
#include "game/core/pool/PoolManager.h"
#include "game/data/equipment/ModelDataManager.h"
#include "game/data/mining/PropsToDropDataManager.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(ObjPool);

namespace {

constexpr int gem_ad_kind = 7;
constexpr int super_drill_row = 18;  // Of the "model" table.
constexpr float cannonball_scale = 0.5f, bottle_scale = 1.5f;

Ref<Object> Painted(const Ref<Object>& obj, const SharedMaterial& material) {
    if (material) obj->get_in_children<MeshRenderer>()->set_material(material);
    return obj;
}

}  // namespace

void ObjPool::OnStart() {
    const Ref<GameInTheOre>& backpack = GameInTheOre::Instance;
    // Without a backpack the fields stay as they are, so a later `Spawn` can try again.
    if (!backpack) return;
    prefab = backpack->stacks.m_ParentGame;
    prefab_gold = backpack->mGold;
    prefab_Hp = backpack->mHp;
    RockFall = backpack->RockFall;
    masonry = backpack->m_masonry;
    mpurse = backpack->m_purse;
    mRock2 = backpack->m_Rock2;
    mPointer = backpack->m_Pointer;
    prefab_diamond = backpack->Prefab_diamond;
    prefab_diamond1 = backpack->Prefab_diamond1;
    // The two scales are multiplied per axis: 2 for the background and 0.5 for the first slot give
    // 1.
    v3_mi = backpack->stacks.m_ParentGameBg->local_scale() * backpack->stacks.Rock_Backpack_position[0]->local_scale();
}

Ref<Object> ObjPool::Spawn(const Ref<Object>& source, Vec3 pos, const Vec3& scale) {
    // `source` and `scale` are references to fields of this object, so when `OnStart` fills those
    // fields the new values show here. Taken by value, `source` would still be empty at the second
    // test and the call would throw.
    if (!source) OnStart();
    if (!source) throw std::logic_error("there is no backpack to take the drops' templates from");
    const Ref<Object> spawned = PoolManager::I().SpawnAndClone(source, {}, Vec3(0), scale);
    spawned->set_position(pos);
    return spawned;
}

Ref<Object> ObjPool::Get(Vec3 pos, const SharedMaterial& material) {
    return Painted(Spawn(prefab, pos, v3_mi), material);
}

Ref<Object> ObjPool::GetCannonball(Vec3 pos, const SharedMaterial& material) {
    if (!Cannonball) Cannonball = assets::load<Template>("map/Cannonball");
    // `Get_Gold` only clones, so the scale and the position are set here on each use, also for a
    // ball that comes back from the pool.
    const Ref<Object> ball = Get_Gold(Cannonball);
    ball->set_local_scale(cannonball_scale);
    ball->set_position(pos);
    return Painted(ball, material);
}

Ref<Object> ObjPool::Get_Rock(Vec3 pos) {
    return Spawn(RockFall[platform::random::range(1, 4)], pos, v3_mi);
}

Ref<Object> ObjPool::Get_gold(Vec3 pos) {
    return Spawn(prefab_gold, pos, v3_mi);
}

Ref<Object> ObjPool::Get_diamond(Vec3 pos) {
    return Spawn(prefab_diamond1, pos, Vec3(1));
}

Ref<Object> ObjPool::Get_Hp(Vec3 pos) {
    return Spawn(prefab_Hp, pos, Vec3(bottle_scale));
}

Ref<Object> ObjPool::Get_Gold(const PoolSource& go) {
    return PoolManager::I().SpawnAndClone(go);
}

// The position argument is ignored. Two kinds share the `mRock2` pickup, and a kind that is not
// listed gets `masonry` instead of an error, so a new kind needs its own case to look different.
Ref<Object> ObjPool::OnAnd(Vec3, int num) {
    const auto prop = [this](const Ref<Object>& source) { return Spawn(source, Vec3(0), Vec3(1)); };
    switch (num) {
        case PropKind::gold_chest: return prop(mpurse);
        case PropKind::rock_rate:
        case gem_ad_kind: return prop(mRock2);
        case PropKind::rock_refresh: return prop(mPointer);
        case PropKind::gem_chest: return prop(prefab_diamond);
        case PropKind::super_drill:
            // The template is looked up in the model table once and kept for later calls.
            if (!prefab_zhuantou)
                prefab_zhuantou = ModelDataManager::Instance().mGroups[super_drill_row].GetResGameObject();
            return Get_Gold(prefab_zhuantou);
        default: return prop(masonry);
    }
}

void ObjPool::Recycle(const Ref<Object>& obj) {
    PoolManager::DestroyPoolObject(obj);
}

void ObjPool::Destroy() {
    // This clears the shared `PoolManager`, so it is not limited to objects that were handed out
    // here.
    PoolManager::I().Clear();
}

}  // namespace game
