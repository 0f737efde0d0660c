/// A flat piece of ground with the real player on it, driven as a scene's root would.
#pragma once

#include "game/data/DataManager.h"
#include "game/data/equipment/ActorDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/ui/hud/UIOre.h"
#include "support/game_test.h"

namespace game {

class Yard : public GameTest {
protected:
    Yard() {
        DataManager::InitAllData();
        make(R"(return object "Ground" { BoxCollider { center = {0, -0.5, 0}, size = {60, 1, 60} } })");
        UIOre::I();  // Grants the starting money.
        account().SetTotalOre(0);
        account().SetTotalGold(0);
    }

    void Spawn() {
        std::make_shared<Player>()->CreateModel(ActorDataManager::Instance().PlayerRow(), Object::create("Spawn"));
        player().gameObj->set_active(true);
        player().gameObj->add<PlayerUpdater>();
        step(2);
    }

    static Account& account() { return *DataManager::mAccount; }
    static Player& player() { return *Player::Instance; }
    static GameInTheOre& backpack() { return *GameInTheOre::Instance; }

private:
    class PlayerUpdater : public Component {
        void update() override { Player::Instance->Update(); }
    };
};

}  // namespace game
