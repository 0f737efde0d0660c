/// Hands out and takes back the small things that fly about: ore, coins, bottles, gems, props and cannonballs.
#pragma once

#include <array>

#include "engine/render/material.h"
#include "game/core/MonoSingleton.h"
#include "game/core/pool/PoolGroup.h"

namespace game {

/// What it hands out is already active. The templates are the backpack's.
class ObjPool : public MonoSingleton<ObjPool> {
public:
    /// An ore chunk. Without a material it keeps the one it last had.
    Ref<Object> Get(Vec3 pos, const SharedMaterial& material = {});
    Ref<Object> GetCannonball(Vec3 pos, const SharedMaterial& material = {});
    Ref<Object> Get_Rock(Vec3 pos);  ///< A falling stone.
    Ref<Object> Get_gold(Vec3 pos);
    Ref<Object> Get_diamond(Vec3 pos);
    Ref<Object> Get_Hp(Vec3 pos);
    /// A copy of any template.
    Ref<Object> Get_Gold(const PoolSource& go);
    /// The pickup for a kind of prop. It is left at the origin for the caller to place.
    Ref<Object> OnAnd(Vec3 pos, int num);

    /// Destroys an object that is not from a pool.
    void Recycle(const Ref<Object>& obj);
    void Recycle_gold(const Ref<Object>& obj) { Recycle(obj); }
    void RecycleCannonball(const Ref<Object>& obj) { Recycle(obj); }
    /// Drops all spares. Call it when leaving a scene.
    void Destroy();

    /// Only makes sure that the pool exists.
    void Onkong() {}
    /// Takes the templates from the backpack, if there is one yet.
    void OnStart();

private:
    void on_start() override { OnStart(); }
    /// `source` is one of the fields below, which are bound first if it is empty.
    Ref<Object> Spawn(const Ref<Object>& source, Vec3 pos, const Vec3& scale);

    Ref<Object> prefab;  ///< Ore.
    Ref<Object> prefab_gold, prefab_Hp;
    Ref<Object> prefab_diamond1;  ///< A gem.
    Ref<Object> prefab_diamond;   ///< The gem chest.
    Ref<Object> mpurse;           ///< The gold chest.
    Ref<Object> masonry;          ///< The super pickaxe.
    Ref<Object> mRock2;           ///< Double ore.
    Ref<Object> mPointer;         ///< The rock refresh.
    std::array<Ref<Object>, 4> RockFall;
    Asset<Template> prefab_zhuantou;  ///< The super drill.
    Asset<Template> Cannonball;
    Vec3 v3_mi{1};  ///< The scale of ore, stones and coins.
};

}  // namespace game
