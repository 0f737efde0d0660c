/// The weapons that actors hold. Each builds its model from the tables and strikes on its owner's animation events.
#pragma once

#include <string_view>

#include "game/core/prelude.h"

namespace engine {
class CharacterController;
}

namespace game {

class MonsterObj;
class RTMono;
struct WeaponBusinessmanData;
struct WeaponData;

class WeaponObj : public Tracked {
public:
    /// Builds the row `model` of the "weapon" table under `parent`. A weapon on display has no `monsterObj`.
    virtual void Init(const Ref<Object>& parent, int model, Ref<MonsterObj> monsterObj);
    virtual void Update() {}
    /// Switches the hit box.
    virtual void SetBox(bool /*isActive*/) {}

    Ref<Object> modelObj;
    const WeaponData* weaponData = nullptr;
    Ref<MonsterObj> Owner;
    Ref<RTMono> mono;
};

/// A weapon that is swung: its hit box is on from the event "attack" to the event "end".
class WeaponGun : public WeaponObj {
public:
    /// Sent when the player's reach may have changed.
    static constexpr char range_message[] = "RockRangeScale";

    void Init(const Ref<Object>& parent, int weaponid, Ref<MonsterObj> monsterObj) override;
    void SetBox(bool isActive) override;

    /// Gives it the size and look of the player's weapon level; without `init`, with a flourish. While `scaleRate` is
    /// not 1 a prop is running, and the look is left to that.
    void RefreshInfo(bool init, float scaleRate);
    /// Dresses it as a merchant's weapon.
    void RefreshInfoForBuy(const WeaponBusinessmanData& data, int scaleRate);
    /// Shows only the look of that name, on this weapon or on the pickup `model`. Empty when there is no such look.
    Ref<Object> ShowModel(std::string_view name, const Ref<Object>& model = {});

    Ref<CharacterController> character;  ///< The hit box.
};

/// A bow: it shoots at its owner's target on the event "attack".
class WeaponSagittary : public WeaponObj {
public:
    void Init(const Ref<Object>& parent, int weaponid, Ref<MonsterObj> monsterObj) override;
    void shoot(const Ref<Object>& arrow, const Ref<Object>& from, Vec3 aim, float speed);

private:
    void ShootAtTarget();
};

}  // namespace game
