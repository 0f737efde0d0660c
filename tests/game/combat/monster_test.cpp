/*
 * Sets monsters against the player, and hits and blasts against monsters, on the ground of the
 * yard. Hunter gives monsters that act, while Dummy gives idle ones with 1000 health, whose loss
 * can be read exactly.
 */
#include "arena.h"
#include "engine/navigation/local_avoidance.h"
#include "game/battle/towers/Cannonball.h"
#include "game/data/battle/MonsterDataManager.h"
#include "game/mining/drops/ObjPool.h"

namespace game {
namespace {

using Monsters = Arena;

TEST_F(Monsters, EveryKindWalksRoundAWallAndHurtsThePlayer) {
    // The wall reaches from -5 to 5 across the straight line between the monster and the origin,
    // so it has to be walked round.
    make(R"(return object "Wall" { position = {0, 1, 7}, BoxCollider { size = {10, 2, 1} } })");
    for (const auto& [kind, row] : MonsterDataManager::Instance().mGroups) {
        SCOPED_TRACE(kind);
        // Full health in each round makes the first hit end the wait, so the loss equals exactly
        // one attack.
        player().SetFullHP();
        const auto monster = Hunter(kind, {0, 0, 12});
        ASSERT_TRUE(wait_until([&] { return !player().GetFullHP(); }, 20));
        EXPECT_EQ(player().Attr().TotalHP - player().Attr().CurrentHP, monster->attr.Attack);
        EXPECT_NEAR(length(monster->modelObj->position()), row->arriveRange, 0.5f);
        monster->Hurt(monster->attr.TotalHP, AttackType::敌人);
        wait(1);
    }
}

TEST_F(Monsters, APlayerWhoStandsStillCanBeatEveryKindThatComesToHim) {
    player().SetBehaviorTree(true);
    player().Attr().TotalHP = player().Attr().CurrentHP = 1e6f;
    for (const Kind kind : {grunt, splitter, brute, boss}) {
        const auto monster = Hunter(kind, {0, 0, 5});
        EXPECT_TRUE(wait_until([&] { return monster->isDead(); }, 40)) << kind;
    }
}

TEST_F(Monsters, OnlyThePlayerAndBlastsKnockBackAndACorpseFeelsNothing) {
    const auto monster = Dummy({0, 0, 10});
    // Stopping the body first makes the result the push of this one hit. A positive number is a
    // speed towards negative z.
    const auto thrown_by = [&](AttackType type, float damage = 1) {
        const auto body = monster->modelObj->require<LocalAvoidance>();
        body->set_velocity(Vec3(0));
        monster->Hurt(damage, type);
        return -body->velocity().z;
    };
    EXPECT_FLOAT_EQ(thrown_by(AttackType::敌人), 0);
    EXPECT_FLOAT_EQ(thrown_by(AttackType::主角), 6);
    // This blast kills and still throws. The order matters, since the next one must find a corpse.
    EXPECT_FLOAT_EQ(thrown_by(AttackType::炮弹, 5000), 18);
    EXPECT_FLOAT_EQ(thrown_by(AttackType::炮弹), 0);
}

TEST_F(Monsters, ABlastFallsOffWithDistanceAndSparesThePlayer) {
    const auto hit = Dummy({0.4f, 0, 0.8f}), grazed = Dummy({-1.8f, 0, 0.8f}), missed = Dummy({4, 0, 0.8f});
    const Ref<Object> ball = ObjPool::Instance().GetCannonball({0, 0, 0.8f});
    ball->require<Cannonball>()->OnStart({0, 0, 1.3f}, 100);
    // At 0.4 units to the side the damage is full, at 1.8 it is 70 of 100, and at 4 nothing.
    EXPECT_FLOAT_EQ(Damage(hit), 100);
    EXPECT_FLOAT_EQ(Damage(grazed), 70);
    EXPECT_EQ(Damage(missed), 0);
    EXPECT_TRUE(player().GetFullHP());

    // By now the ball is back in the pool, so the next request gets the same object.
    wait(2.1f);
    EXPECT_EQ(ObjPool::Instance().GetCannonball(Vec3(0)), ball);
}

}  // namespace
}  // namespace game
