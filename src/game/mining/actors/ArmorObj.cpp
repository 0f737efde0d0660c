/*
 * Ties each armour to its wearer, its table row and its suit objects. Both kinds find the suits
 * under the same name, but only the island kind switches them, by the saved armour level.
 */
#include "game/mining/actors/ArmorObj.h"

#include "game/data/DataManager.h"
#include "game/data/equipment/ArmorDataForIslandManager.h"
#include "game/data/equipment/ArmorDataManager.h"
#include "game/data/equipment/ArmorLevelDataForIslandManager.h"
#include "game/mining/actors/MonsterObj.h"
#include "game/ui/RTMono.h"

namespace game {

void ArmorObj::Init(const RTMono& mono, int model, MonsterObj& monsterObj) {
    Owner = monsterObj;
    // The address stays good because table rows never move.
    armorData = &ArmorDataManager::Instance().mGroups[model];
    Objs = mono.FindGameObjectArray("盔甲");
}

void ArmorIslandObj::Init(const RTMono& mono, int model, MonsterObj& monsterObj) {
    Owner = monsterObj;
    armorData = &ArmorDataForIslandManager::Instance().mGroups[model];
    Objs = mono.FindGameObjectArray("盔甲");
    const ArmorLevelDataForIsland* level = ArmorLevelDataForIslandManager::Instance().GetArmorLevelData(
        DataManager::mAccount->CorseletData_LV_Island(), armorData->id);
    // Models count from 1 and suits from 0, so model 3 shows `Objs[2]`. Without a level row, -1
    // matches no suit and all are hidden.
    const int worn = level ? level->model - 1 : -1;
    for (int i = 0; i < std::ssize(Objs); ++i) Objs[i]->set_active(i == worn);
}

}  // namespace game
