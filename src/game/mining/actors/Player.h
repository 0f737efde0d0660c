/// The player's character: steered by the finger, dressed by the saved levels, and kept across scenes.
///
///     std::make_shared<Player>()->CreateModel(row, spawn_point);  // Its body keeps it alive.
#pragma once

#include <optional>

#include "engine/base/amount.h"
#include "game/mining/actors/ArmorObj.h"
#include "game/mining/actors/MonsterObj.h"

namespace game {

class TimeEvent;
class WeaponAgent;
class WeaponGun;
struct ActorData;
struct ArmorLevelData;
struct ArmorLevelDataForIsland;

class Player : public MonsterObj {
public:
    static inline Ref<Player> Instance;

    Player() { Instance = this; }

    /// Builds the body at a spawn point, switched off.
    void CreateModel(const ActorData& data, const Ref<Object>& transf);
    void Init(const Ref<Object>& obj) override;
    /// Puts it at a spawn point, ready to be steered, and brings the pet along.
    void SetPos(const Ref<Object>& transf);
    /// Steers. The root of each scene calls this in every step.
    void Update() override;

    AttrObj& Attr() override { return TotalAttrObj; }
    using MonsterObj::Hurt;
    void Hurt(float value, AttackType type) override;
    /// Revives it, if it is dead.
    void Rebirth();
    /// Full attributes and full HP, dead or alive.
    void ResetAttr();

    // Each of these rebuilds the total set from the base, which also heals the living.
    void UpdateAttr();
    void WeaponUpdate(bool isInit);
    void ArmorUpdate(bool isInit);
    void ArmorUpdateForIsland(bool isInit);

    WeaponGun& Gun() const;
    /// How hard its hits knock a monster back.
    float baseWeaponForce() const;
    /// The gold price of the next body armour.
    Amount OnTreatments() const;

    // Bonuses. Setting one replaces the last; the getters give it as converted against the base set.
    const std::optional<AttrObj>& petAttrObj() const { return _petAttrObj; }
    void SetPetAttrObj(const std::optional<AttrObj>& bonus) { ReplaceBonus(_petAttrObj, bonus); }
    const std::optional<AttrObj>& PropAttrObj() const { return _propAttrObj; }
    void SetPropAttrObj(const std::optional<AttrObj>& bonus) { ReplaceBonus(_propAttrObj, bonus); }

    // The super pickaxe.
    /// Starts it, or extends it by a full duration. Other kinds of prop are ignored.
    void SetProp(int id);
    /// Tops a running one up to a full duration.
    void SetPropTime();
    /// Seconds left; 0 when none runs.
    float PropsTime() const;

    // Riding the drill.
    void 上车(const Ref<Object>& trans);                 ///< Boards, and sits at `trans`.
    Ref<Object> 上车武器操作(const Ref<Object>& trans);  ///< Hangs a copy of the weapon there, and returns that.
    void 下车武器操作();                                 ///< Takes the weapon back.
    Routine 下车(Vec3 pos);                              ///< Alights at `pos`.
    void LeaveSeat(Vec3 pos);                            ///< The same at once.

    const ActorData* tableActorData = nullptr;
    ArmorObj armor;
    ArmorIslandObj armorForIsland;
    // The rows of the present levels and of the next, which are null at the top.
    const ArmorLevelData* armorLevelData = nullptr;
    const ArmorLevelData* nextArmorLevelData = nullptr;
    const ArmorLevelDataForIsland* armorLevelDataForIsland = nullptr;
    const ArmorLevelDataForIsland* nextArmorLevelDataForIsland = nullptr;

    AttrObj TotalAttrObj;  ///< The base set with both bonuses.
    float addWeaponForce = 0;
    float scaleRate = 1;                   ///< Of the weapon's size and reach.
    std::shared_ptr<TimeEvent> timeEvent;  ///< Ends the super pickaxe; null when none runs.

    bool isInit = false;  ///< Placed and steerable.
    bool isDrive = false;
    bool isMove = false;  ///< The finger is steering, and the footsteps sound.
    Vec3 direction{0};    ///< The last steering vector.

    Ref<Object> 宠物点;           ///< Where the pet stands.
    Ref<WeaponAgent> 地图冲击波;  ///< The shock wave, which mines in the player's name.

private:
    bool CanHeal() override { return !fallen_; }
    void DeadBefore() override;
    void FitController(float scale);
    void ReplaceBonus(std::optional<AttrObj>& current, const std::optional<AttrObj>& bonus);
    void EndProp();
    void EndRide();
    void SetWalking(bool walking);
    void Steer();
    void Fall();
    void LoseAtHome();

    std::optional<AttrObj> _petAttrObj, _propAttrObj;
    Vec3 Player_Move{0};   ///< The velocity of falling.
    bool fallen_ = false;  ///< From its death until it is revived; nothing else gives it HP meanwhile.
};

}  // namespace game
