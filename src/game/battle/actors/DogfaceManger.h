/// The soldiers of one barracks: it makes them, keeps them in reserve and sends them out. There are none at home.
#pragma once

#include <memory>
#include <vector>

#include "game/core/prelude.h"

namespace game {

class BuildingBarracks;
class Dogface;
class MonsterObj;
struct BarracksData;

class DogfaceManger : public Component {
public:
    void InitDogface(const BarracksData& data, const Ref<BuildingBarracks>& barracks);
    /// Makes a soldier and sends him at `target`; without one he waits unseen.
    Routine AddDogface(Ref<MonsterObj> target);
    /// Sends the reserve at the barracks' target. A single soldier does not go alone.
    void ShowDogface();

    std::vector<std::shared_ptr<Dogface>> dogfaces;  ///< The living.

private:
    void on_start() override;
    void on_destroy() override;

    Routine Create();  ///< Sends the reserve out, one after the other.
    Routine Send(std::shared_ptr<Dogface> soldier, Ref<MonsterObj> target);
    void RemoveMonster(MonsterObj& dead);

    const BarracksData* battleData = nullptr;
    Ref<BuildingBarracks> barrack;
};

}  // namespace game
