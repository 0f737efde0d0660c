/// A defence tower, which turns to the first enemy in its range and fires cannonballs at it.
#pragma once

#include "game/battle/towers/Defence.h"

namespace game {

class BuildingTower : public Defence {
public:
    static constexpr char BuildName[] = "Island_turrent_M";
    /// Has every tower take the saved figures.
    static constexpr char refit_message[] = "Home_Tower";
    static inline Ref<BuildingTower> Instance;  ///< The one that was set up last.

    static int S_LV() { return SavedInt("TowerLV").Get(); }
    /// Saves that level, and reports it when it is a rise.
    void SetLV(int value) const;

    void describe(Fields& fields) override;

    void On_Tower(Amount chunk) { TakeOre(chunk); }
    /// Saves the figures of all towers, and gives this one full HP.
    void OnResets(Amount hp, Amount att);
    void OnEffTora() const { PlayUpgradeEffect(); }

    Amount hp() const override;
    Amount att() const;

private:
    const SitePlan& Plan() const override;
    const DefencePlan& Rules() const override;
    void Init() override;
    void OnEveryoneMessageReceived() override;
    void ClaimPour() override;
    void ShapeBuiltZone(const Ref<SphereCollider>& zone) override;

    void update() override;
    void LookAround();
    void AimAndFire(Vec3 enemy);
    void Attack(Vec3 enemy) const;

    Ref<Object> mTowerObj;  ///< The head, which turns.
    Ref<Object> Pant;       ///< The muzzle.
    float AttTime = 0;      ///< Seconds between shots.
    float Timerscont = 0;   ///< Seconds since the last shot or idle turn.
    float inumit = 90;      ///< Degrees of the next idle turn.
};

}  // namespace game
