/*
 * Plays out short battles round one building at the origin and checks whom towers shoot, how the
 * player repairs, and when soldiers march out and are replaced. Build leaves the player 25 units
 * away, so a test brings him back with MovePlayer when it wants a repair. Monsters and Strike
 * supply the damage, and the waits between them are part of what is tested.
 */
#include "arena.h"
#include "engine/canvas/button.h"
#include "engine/render/particles.h"
#include "game/battle/actors/Dogface.h"
#include "game/battle/actors/DogfaceManger.h"
#include "game/data/battle/BarracksDataManager.h"
#include "game/data/battle/TowerDataManager.h"

namespace game {
namespace {

using Defences = Arena;

int SmokingEmitters(const BuildingObj& building) {
    return std::ranges::count_if(building.object().require<RTMono>()->FindAll<Particles>("特效"),
                                 [](const auto& emitter) { return emitter->enabled(); });
}

// The company keeps its soldiers in the list whether they are out or not, so the active flag of
// their bodies decides.
int SoldiersOut(const DogfaceManger& company) {
    return std::ranges::count_if(company.dogfaces, [](const auto& soldier) { return soldier->gameObj->is_active(); });
}

TEST_F(Defences, ATowerShootsWhoCameFirstUntilHeIsGoneAndNobodyOnceItHasFallen) {
    const auto tower = Build<BuildingTower>();
    const auto first = Dummy({6, 0, 0});
    // The steps let the first arrive clearly before the others. He stands 6 units away and the
    // second only 4, so a tower that picked the nearest would fail here.
    step(2);
    const auto second = Dummy({-4, 0, 0}), afar = Dummy({0, 0, 12});
    ASSERT_TRUE(wait_until([&] { return Damage(first) > 0; }, 3));
    EXPECT_EQ(Damage(second), 0);

    // More than the 1000 health of a dummy, so he dies at once.
    first->Hurt(5000, AttackType::敌人);
    ASSERT_TRUE(wait_until([&] { return Damage(second) > 0; }, 3));

    Strike(*tower, 1e6f);
    const auto latecomer = Dummy({0, 0, 4});
    // Longer than the 3 seconds that a standing tower was given for a shot. The sum also shows
    // that the one at 12 units was out of reach all along.
    wait(4);
    EXPECT_EQ(Damage(latecomer) + Damage(afar), 0);
    EXPECT_TRUE(tower->object().at("Model/Ruin")->is_active());
    EXPECT_FALSE(tower->object().at("Model/Standing")->is_active());
}

TEST_F(Defences, RepairTakesOreClearsTheSmokeAndStopsAtFullOrWithoutOre) {
    const auto barracks = Build<BuildingBarracks>();
    const float full = barracks->HP;
    Strike(*barracks, full * 0.61f);
    wait(0.5f);
    EXPECT_EQ(SmokingEmitters(*barracks), 3);
    wait(3);
    EXPECT_EQ(SmokingEmitters(*barracks), 9);

    account().SetTotalOre(2);
    MovePlayer({0, 0, -2});
    wait(3);
    const float stalled = barracks->HP;
    EXPECT_EQ(account().TotalOre(), 0);
    // 0.39 was left after the strike, and three steps of 0.04 bring it to 0.51. The tolerance is
    // half a step, so one step more or less would fail.
    EXPECT_NEAR(stalled, full * (0.39f + 3 * 0.04f), full * 0.02f);

    account().SetTotalOre(100);
    wait(1);
    EXPECT_EQ(barracks->HP, stalled) << "he has to step up to it again";

    // Stepping away for two frames lets the departure be noticed before he returns.
    MovePlayer({0, 0, -8});
    step(2);
    MovePlayer({0, 0, -2});
    wait(6);
    EXPECT_EQ(barracks->HP, full);
    // From 0.51 to full takes 0.49 / 0.04, or about 13 steps, which leaves 87 of the 100 ore.
    EXPECT_NEAR(account().TotalOre().to_int(), 87, 2);
    EXPECT_EQ(SmokingEmitters(*barracks), 0);
}

TEST_F(Defences, SoldiersWaitForAnEnemyFightHimAndGoWithTheirBarracks) {
    const auto barracks = Build<BuildingBarracks>();
    const auto company = barracks->object().require<DogfaceManger>();
    EXPECT_EQ(std::ssize(company->dogfaces), BarracksDataManager::Instance().OnCapacity(1));
    EXPECT_EQ(SoldiersOut(*company), 0);

    const auto enemy = Hunter(grunt, {0, 0, 6});
    ASSERT_TRUE(wait_until([&] { return enemy->isDead(); }, 15));
    EXPECT_EQ(SoldiersOut(*company), std::ssize(company->dogfaces));

    // The reference turns false once the body is destroyed, which shows that the soldiers do not
    // outlive their barracks.
    const Ref<Object> body = company->dogfaces.at(0)->gameObj;
    barracks->object().destroy();
    step(2);
    EXPECT_FALSE(body);
}

TEST_F(Defences, TheFallenAreReplacedButNotUnderAttack) {
    const auto barracks = Build<BuildingBarracks>();
    const auto company = barracks->object().require<DogfaceManger>();
    const auto count = barracks->object().require<RTMono>()->Find<Text>("小兵生成容量");
    Dummy({0, 0, 6});
    wait(0.1f);
    const auto soldier = company->dogfaces.at(0);
    soldier->Hurt(1e6f, AttackType::敌人);  // While he is still marching out.
    EXPECT_EQ(count->text(), "1/2");

    // Five light blows keep the barracks under attack for 14.5 seconds. The last pause has already
    // passed when the wait below begins, so that wait only has to cover the creation time.
    for (int blow = 0; blow < 5; ++blow) {
        Strike(*barracks, 1);
        wait(2.9f);
    }
    EXPECT_EQ(count->text(), "1/2");
    EXPECT_FALSE(soldier->gameObj->is_active());

    wait(BarracksDataManager::Instance().OnCreate(1) + 0.3f);
    EXPECT_EQ(count->text(), "2/2");
    EXPECT_EQ(SoldiersOut(*company), 2);
}

}  // namespace
}  // namespace game
