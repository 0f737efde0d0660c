/// A flat island with the player, the timers and whatever rocks a test puts on it.
#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/data/DataManager.h"
#include "game/data/equipment/ActorDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/mining/drops/PropsToDropMove.h"
#include "game/mining/rocks/BuildingRockParent.h"
#include "game/mining/timers/GameTimePet.h"
#include "game/mining/timers/TimeManagement.h"
#include "game/ui/text/LanguagesManager.h"
#include "game/world/map/MapPoint.h"
#include "support/game_test.h"

using namespace game;

class Quarry : public GameTest {
protected:
    static constexpr float rise_seconds = 1.1f;

    Quarry() {
        DataManager::InitAllData();
        ITableManager::LoadAll();
        LanguagesManager::Instance().InitLanguage();
        timers = instantiate("map/island_timers");
        timers->set_position({20, 2, 20});
        const auto made = std::make_shared<Player>();
        const Ref<Object> spawn = Object::create("Spawn");
        spawn->set_position({0, 2, 0});
        made->CreateModel(ActorDataManager::Instance().PlayerRow(), spawn);
        made->gameObj->set_active(true);
        step(2);
    }

    static Account& account() { return *DataManager::mAccount; }

    /// Out of the player's reach, so that only the test hits it.
    template <class T>
    Ref<T> Place(const char* name, Vec3 place = {0, 2, 2.9f}, int island = 1) {
        const Ref<T> placed = instantiate(name)->template require<T>();
        placed->object().set_position(place);
        placed->mapPoint = std::make_shared<MapPoint>("0_0");
        placed->landId = island;
        return placed;
    }

    Ref<BuildingRock> RaiseRock(Vec3 place = {0, 2, 2.9f}, int island = 1) {
        const auto slot = Place<BuildingRockParent>("map/rock_slot", place, island);
        wait(rise_seconds);
        return slot->buildingRock;
    }

    void MineOut(const Ref<BuildingRock>& rock) {
        for (int pile = 0; pile < rock->Rock_count; ++pile) {
            rock->OnRto(pile, *Player::Instance);
            wait(0.25f);
        }
        // A step onto its place and back, for the chunks that fell on the far side.
        const Ref<Object> body = Player::Instance->gameObj;
        const Vec3 back = body->position();
        body->set_position(rock->object().position());
        wait(0.6f);
        body->set_position(back);
    }

    Ref<Object> timers;
};
