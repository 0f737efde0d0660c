/// The yard as the ground of a battle, with the means to put monsters and defences on it.
#pragma once

#include "../actors/yard.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/canvas/text.h"
#include "engine/scene/template.h"
#include "game/battle/actors/Monster.h"
#include "game/battle/flow/BattleManger.h"
#include "game/battle/towers/BuildingBarracks.h"
#include "game/battle/towers/BuildingTower.h"
#include "game/ui/text/LanguagesManager.h"
#include "game/world/map/MapPoint.h"

namespace game {

class Arena : public Yard {
protected:
    enum Kind { grunt = 1, archer, splitter, brute, boss };

    Arena() {
        LanguagesManager::Instance().InitLanguage();
        BattleManger::isBattle = true;
        BehaviorTree::set_tick_interval(0.5f);
        Spawn();
        player().SetBehaviorTree(false);  // He only stands by.
    }

    static void MovePlayer(Vec3 place) { player().modelObj->set_position(place); }

    static std::shared_ptr<Monster> Hunter(int kind, Vec3 place) {
        const auto monster = std::make_shared<Monster>();
        monster->Create(kind, 1, place);
        return monster;
    }

    /// A monster that does nothing, and takes a long time to kill.
    static std::shared_ptr<Monster> Dummy(Vec3 place) {
        const auto monster = Hunter(grunt, place);
        monster->SetBehaviorTree(false);
        monster->attr.TotalHP = monster->attr.CurrentHP = dummy_hp;
        return monster;
    }

    static float Damage(const std::shared_ptr<Monster>& dummy) { return dummy_hp - dummy->attr.CurrentHP; }

    /// Has the player build it at the origin, and then sends him far off.
    template <class Building>
    Ref<Building> Build() {
        account().SetTotalOre(20);
        MovePlayer({0, 0, -2});
        const Ref<Building> building =
            instantiate(std::string("map/") + Building::BuildName)->template require<Building>();
        building->mapPoint = std::make_shared<MapPoint>("plot");
        EXPECT_TRUE(wait_until([&] { return building->isUnLock; }, 10));
        EXPECT_EQ(account().TotalOre(), 0);
        MovePlayer({0, 0, -25});
        wait(0.5f);
        return building;
    }

    static void Strike(BuildingObj& building, float damage) {
        Monster attacker;
        attacker.attr.Attack = damage;
        building.Hurt(attacker);
    }

private:
    static constexpr float dummy_hp = 1000;
};

}  // namespace game
