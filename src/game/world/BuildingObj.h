/// The base of everything that stands on a map tile or in a battle: roads, rocks, buildings, pickups.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/core/prelude.h"

namespace game {

class MapPoint;
class MonsterObj;
class RTMono;

/// Whoever places one fills its identity before its first step; `Init` then sets it up.
class BuildingObj : public Component {
public:
    std::shared_ptr<MapPoint> mapPoint;  ///< The tile that placed it.
    int index = 0;                       ///< Its place in that tile's list.
    bool isUnLock = false;               ///< Made by an unlock or built in battle. Only then can enemies hurt it.
    bool isBattle = false;
    float HP = 0;
    int inherent_Level = 0;  ///< The tile's rock level.
    int landId = 0;          ///< The tile's island.
    int inherent_rock_type = 0;

    void describe(Fields& fields) override;

    bool IsDead() const { return HP <= 0; }
    virtual void Hurt(MonsterObj& enemy);
    /// The fan within which an actor has this in range: x is its half-angle in degrees, y its reach.
    virtual Int3 CheckRange() const { return {45, 5, 0}; }
    /// An actor's range check reports here, as often as it likes; only changes are passed on.
    void ActorEnter(MonsterObj& obj, bool isEnter);

    /// Takes a hit from an enemy that has this as its target.
    void on_trigger_enter(Collider& other) override;

protected:
    BuildingObj();

    virtual void Init() {}
    /// Runs on pause, on quit and on destruction, once it has started.
    virtual void OnSave() {}
    virtual void BattleGameOver() {}
    virtual void ActorEnterOnce(MonsterObj& /*obj*/, bool /*isEnter*/) {}
    virtual void ActorExitOnce(MonsterObj& /*obj*/, bool /*isEnter*/) {}

    void on_start() override;
    void on_pause(bool paused) override;
    void on_quit() override;
    void on_destroy() override;

    static bool IsPlayer(const Collider& collider);
    /// The island of its tile's row; 0 for a tile without one.
    int TileIsland() const;

    // Saved keys. They carry the world that this was made in, even after the player has chosen another.

    /// One for each placed object: "Mine_Num3_-20", and in world 2 "Mine_Num3_-202".
    std::string PlacedKey(std::string_view prefix) const;
    /// One for each world: "Shop_Num", "Shop_Num2".
    std::string WorldKey(std::string_view prefix) const;
    /// The same, but numbered in the first world too: "Submarine_Num1".
    std::string NumberedWorldKey(std::string_view prefix) const;

    const int world;
    Ref<RTMono> mono;
    Ref<Object> 地皮;  ///< The ground plate, if it has one.

private:
    void SaveIfStarted();

    bool isActorEnter = false;
    bool started_ = false;
};

}  // namespace game
