/// What a building's two site components share: its row in the "Buildings" table, and the lock that keeps the player
/// out while the main house is too low. Each of the two rules in its own worlds and is idle in the others.
#pragma once

#include <array>
#include <string>

#include "game/world/BuildingObj.h"

namespace engine {
class Text3D;
}

namespace game {

class BuildingSite : public BuildingObj {
public:
    std::string Nasme;  ///< The name of its row.

    void describe(Fields& fields) override;
    /// Has every site look at its state again, a moment from now.
    void OnSend();

protected:
    static constexpr char show_message[] = "RoadBuildingsShow";

    /// Brings the site up to date. `msg` is false for the call at the start.
    virtual void RoadUnLockShow(bool msg) = 0;
    /// Evaluates now, and at every message until `StopWatching`.
    void Watch();
    void StopWatching();

    bool IsAvailable() const;
    bool IsHouseTooLow() const;
    bool IsMarkedBuilt() const;
    /// A link of the chain that is a tile, and so has nothing to build or lock.
    bool IsTile() const { return Nasme == "32"; }
    void ShowLock(bool locked);
    void CopyDisplays(const BuildingSite& other);

    std::array<Ref<Object>, 2> 主屋等级;  ///< What shows when it can be built, and what shows while it is locked.
    Ref<Text3D> 等级需求;                 ///< The house level that it needs.
    Ref<Object> 加号底座;                 ///< The build marker; optional.

private:
    Ref<Collider> Zone() const;
};

}  // namespace game
