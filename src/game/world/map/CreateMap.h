/// The root of a world's map: it builds the tiles from the layout, puts the player on them and drives him.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "game/data/World.h"
#include "game/world/map/BackstopClock.h"
#include "game/world/map/MapLayout.h"

namespace game {

class BuildingRoadNormal;
class MapPoint;

/// The backstop clock is reached through it: `CreateMap::IsOutInsterAdTime()`, `CreateMap::重置保底时间()`.
class CreateMap : public Component, public BackstopClock {
public:
    static inline Ref<CreateMap> Instance;
    static inline bool isPlayerBirth = false;  ///< The player was beaten; the next spawn urges him to grow stronger.
    static inline bool 是否乘坐船 = false;     ///< Arriving by boat, which needs no loading screen.
    static inline std::string channelstr;      ///< The cohort's suffix of the world scenes and layouts.

    static int currentWorldIndex() { return World::Index(); }
    static void SetCurrentWorldIndex(int world) { World::SetIndex(world); }

    /// The tile of that name, or null.
    std::shared_ptr<MapPoint> FindTile(const std::string& name) const;
    /// Whether open tiles lead from the middle of the grid, where the player starts, to that tile.
    bool IsJoinedToStart(const std::string& name) const;
    /// Brings a player who died at home back, two seconds from now.
    void ResetPlayer();

    OrderedMap<std::string, std::shared_ptr<MapPoint>> mMapPointGroups;  ///< Every tile, by name.

private:
    void on_create() override;
    void on_enable() override;
    void on_start() override;
    void update() override;
    void on_pause(bool paused) override;
    void on_quit() override;
    void on_destroy() override;

    void LoadMap();
    void 生成地图网格();  ///< Makes the columns and their cells.
    void LoadColumn(const std::string& folder, int column);
    Routine MergeRoads();

    Routine InitPlayer();
    void PlacePlayer();
    void UrgeToGrowStronger();

    void OnEveryoneMessageReceived1();  ///< Starts the home music, if music is on.
    static void 海浪声();               ///< Starts or stops the sound of the waves.
    void FoldPlayTime() const;

    MapCofigInfo mapCofigInfo;
    int Offset = 0;           ///< The column, and the row, in the middle of the grid.
    Ref<Object> 主角出生点;   ///< Where the player appears until the house stands.
    Ref<Object> 主角出生点2;  ///< Where he appears afterwards.
    bool isBattle = false;
    OrderedMap<int, std::vector<Ref<BuildingRoadNormal>>> map;  ///< The ground of each island, to be merged.
};

}  // namespace game
