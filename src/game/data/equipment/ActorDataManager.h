/// The player's model, gear and speed.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct ActorData {
    int id = 0;
    int model = 0;  ///< Row of "model".
    float scale = 0;
    float stonescale = 0;  ///< The scale of every rock; 0 counts as 1.
    int weapon = 0;        ///< Row of "weapon".
    int armor = 0;         ///< Row of "armor" and of "armor_island".
    int speed = 0;         ///< Units a second.
    TABLE_COLUMNS(id, model, scale, stonescale, weapon, armor, speed)

    int Key() const { return id; }
};

class ActorDataManager : public TableManager<ActorData, ActorDataManager> {
public:
    static constexpr char table[] = "actor";

    const RowIndex<int, ActorData> mGroups = IndexByKey();  ///< By `id`.

    static constexpr int player_id = 2;
    const ActorData& PlayerRow() const { return mGroups[player_id]; }
};

}  // namespace game
