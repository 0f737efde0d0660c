/*
 * Checks fighting, steering, hit points, equipment, pets and range shapes in a scene whose time
 * advances only by steps and waits. The fixture spawns the player in its constructor, and tests
 * add fighters with fixed attributes around it. Blows come from the actors' animations, so tests
 * let time pass and then read hit points, animator flags and active objects. The range checks at
 * the end need no player and use the bare engine fixture.
 */
#include "engine/animation/animator.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/scene/scene.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"
#include "game/data/features/PetDataManager.h"
#include "game/mining/actors/MyPet.h"
#include "game/mining/actors/RangeCheckScript.h"
#include "game/mining/actors/WeaponObj.h"
#include "platform/input.h"
#include "yard.h"

namespace game {
namespace {

class Fighter : public MonsterObj {
public:
    // Gives round numbers to test against: with 25 hit points and an attack of 7, one blow between
    // two fighters leaves 18.
    void Build(const Ref<Object>& body, Vec3 place, bool enemy, int weapon_id) {
        gameObj = body;
        attr = {.TotalHP = 25, .Attack = 7, .CurrentHP = 25};
        Init(body->at("Model"));
        isEnemy = enemy;
        // The casts give both branches the type void, whatever the two Arm calls return.
        weapon_id == bow ? void(Arm<WeaponSagittary>(bow)) : void(Arm<WeaponGun>(weapon_id));
        modelObj->set_position(place);
    }

    static constexpr int bow = 2, sword = 3;
};

class Actors : public Yard {
protected:
    Actors() { Spawn(); }

    /// It faces +z.
    static std::shared_ptr<Fighter> AddFighter(Vec3 place, bool enemy, int weapon = Fighter::sword) {
        const auto fighter = std::make_shared<Fighter>();
        const auto body = make(R"(return import("kit/actor").body {
            name = "Fighter", figure = { model = "models/monsters/grunt" }, tree = {} })");
        fighter->Build(body, place, enemy, weapon);
        // Enemies are put on the "Enemy" layer; friends keep the layer they were built with.
        if (enemy) fighter->modelObj->set_layer(layer_index("Enemy"));
        return fighter;
    }

    // Holds the attack flag for six frames and then drops it, so that one swing starts and no
    // second follows. The 0.7 s wait lets the swing play out.
    void SwingOnce(MonsterObj& actor) {
        actor.animator->set_bool("attack", true);
        step(6);
        actor.animator->set_bool("attack", false);
        wait(0.7f);
    }

    /// A death in battle, with no battle running, has no further consequences.
    static void KillPlayer() {
        player().isBattle = true;
        // Damage equal to the current hit points is just enough to kill, whatever armour or level
        // has made of them.
        player().Hurt(player().Attr().CurrentHP, AttackType::敌人);
    }

    // Returns the name of the first active child of the weapon's model, or an empty string if none
    // is active.
    static std::string ShownLook() {
        for (const auto& look : player().weapon->modelObj->at("model")->children())
            if (look->active_self()) return look->name();
        return "";
    }
};

TEST_F(Actors, ThePlayerTurnsToAnEnemyAtOnceAndStrikesItDeadButSparesFriends) {
    BehaviorTree::set_tick_interval(0.5f);
    int deaths = 0;
    MonsterObj::OnAnyDeath(no_owner, [&](MonsterObj&) { ++deaths; });
    // The ally stands about 1.34 from the origin and the enemy 1.3, both behind a player facing
    // +z. Distance and direction alone would therefore not spare the ally.
    const auto enemy = AddFighter({0, 0, -1.3f}, true), ally = AddFighter({0.6f, 0, -1.2f}, false);

    // The first blow must land within 0.4 s, which is less than one behaviour tree tick of 0.5 s.
    wait(0.4f);
    EXPECT_EQ(enemy->Attr().CurrentHP, 25 - player().Attr().Attack);
    ASSERT_TRUE(wait_until([&] { return enemy->isDead(); }, 2));
    // Hitting a body again must not report a second death; the count is checked below.
    enemy->Hurt(5, AttackType::炮弹);
    // The body is still there 1.8 s after the death was seen and is gone 0.3 s later, so its
    // removal falls between 1.8 and 2.1 s.
    wait(1.8f);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(ally->GetFullHP());
    EXPECT_TRUE(player().animator->is_in("idle"));
    EXPECT_TRUE(enemy->gameObj->is_active());
    wait(0.3f);
    EXPECT_FALSE(enemy->gameObj->is_active());
}

TEST_F(Actors, OthersHitOnlyTheirTargetOnceInASwing) {
    for (const auto& [weapon, range] : {std::pair{Fighter::sword, 1.4f}, {Fighter::bow, 5.5f}}) {
        // Puts the sword's group at x = 15 and the bow's at x = 5, so the two do not get in each
        // other's way.
        const float x = 10.0f * weapon - 15;
        const auto attacker = AddFighter({x, 0, 0}, false, weapon);
        // The bystander is an enemy too and stands nearer than the target, so a weapon that hit
        // the first enemy in its path would fail here.
        const auto target = AddFighter({x, 0, range}, true), bystander = AddFighter({x + 0.2f, 0, range - 0.3f}, true);
        // Without a target a swing hurts nobody, although the enemy is within range.
        SwingOnce(*attacker);
        EXPECT_TRUE(target->GetFullHP()) << weapon;
        attacker->SetTarget(target->modelObj);
        SwingOnce(*attacker);
        EXPECT_EQ(target->Attr().CurrentHP, 18) << weapon;
        EXPECT_TRUE(bystander->GetFullHP()) << weapon;
    }
}

TEST_F(Actors, AnyDragSteersAtFullSpeedUntilDeath) {
    platform::input::feed::touch({200, 400});
    // The first touch must be seen in a frame of its own, as the drag is measured from it.
    step();
    // The drag of (3, 4) is 5 long, and one second later the player has moved by (3, 0, 4). Screen
    // y becomes world z.
    platform::input::feed::touch({203, 404});
    wait(1);
    const Vec3 place = player().modelObj->position();
    EXPECT_NEAR(place.x, 3, 0.2);
    EXPECT_NEAR(place.y, 0, 0.05);
    EXPECT_NEAR(place.z, 4, 0.2);
    EXPECT_TRUE(player().isMove);

    // The finger is still down, so it is death that stops the player, and the position must not
    // change at all.
    KillPlayer();
    wait(0.5f);
    EXPECT_FALSE(player().isMove);
    EXPECT_EQ(player().modelObj->position(), place);
}

TEST_F(Actors, OnlyRevivalGivesADeadPlayerHp) {
    KillPlayer();
    // These calls refill or recompute hit points for the living; none may bring the dead back.
    player().AddHp(0.5f);
    player().SetFullHP();
    player().WeaponUpdate(false);
    player().ArmorUpdate(false);
    player().ArmorUpdateForIsland(true);
    EXPECT_TRUE(player().isDead());

    player().Rebirth();
    EXPECT_EQ(player().Attr().CurrentHP, 150);
    EXPECT_FALSE(player().animator->get_bool("isDead"));
    // On a living player Rebirth changes nothing: 150 - 50 stays 100.
    player().Hurt(50, AttackType::敌人);
    player().Rebirth();
    EXPECT_EQ(player().Attr().CurrentHP, 100);
}

TEST_F(Actors, IslandArmourMultipliesHpAndChoosesTheSuit) {
    account().SetCorseletData_LV_Island(3);
    player().ArmorUpdateForIsland(true);
    // 165 is the usual 150 times 1.1. Level 3 wears the suit at index 2, and no other suit may
    // stay on.
    EXPECT_FLOAT_EQ(player().Attr().TotalHP, 165);
    EXPECT_TRUE(player().GetFullHP());
    const auto& suits = player().armorForIsland.Objs;
    EXPECT_TRUE(suits[2]->active_self());
    EXPECT_EQ(std::ranges::count_if(suits, [](const auto& suit) { return suit->active_self(); }), 1);
}

TEST_F(Actors, TheSuperPickaxeAddsUpAndGivesTheLevelsWeaponBack) {
    const float attack = player().Attr().Attack, reach = player().AttackRange;
    player().SetProp(2);
    wait(10.5f);
    player().SetPropTime();
    EXPECT_NEAR(player().PropsTime(), 60.5, 0.1);
    // A second pickaxe adds its 60 s to the 60.5 s left. The attack stays at twice the original
    // and is not doubled again.
    player().SetProp(2);
    EXPECT_NEAR(player().PropsTime(), 120.5, 0.1);
    EXPECT_EQ(player().Attr().Attack, 2 * attack);
    EXPECT_GT(player().AttackRange, reach);

    // The level changes while the pickaxe is in use. The look must stay, and the new level's
    // weapon appears when the time runs out.
    account().SetWeaponData_LV(2);
    player().WeaponUpdate(false);
    EXPECT_EQ(ShownLook(), "masonry");
    // Just longer than the 120.5 s that were left.
    wait(121);
    EXPECT_EQ(ShownLook(), "pickaxe2");
    EXPECT_EQ(player().Attr().Attack, WeaponLevel1DataManger::Instance().Current().attack.to_float());
    EXPECT_EQ(player().baseWeaponForce(), 6);
}

TEST_F(Actors, OnePetFollowsRidesAlongAndCountsOnce) {
    PetDataManager::Instance().OnAddPet("pet_01", 1, 0);
    account().SetTotalPet("pet_01");
    account().SetTotalPetSkill(0);
    PetDataManager::Instance().Onpet();
    const float speed = player().Attr().Speed;
    // Makes sure that the pet's bonus is in the speed already; otherwise the comparison below
    // could not show that it is counted once.
    ASSERT_GT(speed, player().attr.Speed);
    backpack().OnPet();
    player().SetPos(Object::create("Spawn"));
    backpack().PetShow();
    step();
    EXPECT_EQ(find_all<MyPet>().size(), 1);
    EXPECT_FLOAT_EQ(player().Attr().Speed, speed);

    const Ref<Object> seat = Object::create("Seat"), pet = MyPet::Instance->object();
    player().上车(seat);
    EXPECT_TRUE(player().上车武器操作(seat)->at("model/pickaxe1")->is_active());
    MyPet::Instance->上车操作(seat);
    // Moving the seat alone must carry the pet along.
    seat->set_position({9, 0, 0});
    wait(0.5f);
    EXPECT_EQ(pet->position().x, 9);

    player().下车武器操作();
    // The player's routine is hosted by the pet, so the pet has to stay active until it has
    // finished.
    MyPet::Instance->start_routine(player().下车({12, 0, 5}));
    MyPet::Instance->下车操作();
    wait(3);
    // Destroyed after both have got off: anything still attached to the seat would go with it.
    seat->destroy_now();
    EXPECT_LT(distance(player().modelObj->position(), Vec3(12, 0, 5)), 0.1f);
    EXPECT_LT(distance(pet->position(), player().宠物点->position()), 0.7f);
}

using RangeCheck = EngineTest;

TEST_F(RangeCheck, ShapesIncludeTheirEdgesAndIgnoreHeight) {
    using Check = RangeCheckScript;
    const Ref<Object> self = Object::create("Self"), target = Object::create("Target");
    const struct {
        Vec3 place;
        bool triangle, fan, rectangle, sector;
    } cases[] = {
        {{0, 9, 5}, true, true, true, true},       {{3, 0, 3}, false, true, false, true},
        {{0.4f, 0, 1}, true, true, true, false},   {{0, 0, -1}, false, false, false, false},
        {{2, 0, 0.5f}, false, false, true, false}, {{0, 0, 5.1f}, false, false, false, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", row.place.x, row.place.z));
        target->set_position(row.place);
        EXPECT_EQ(Check::TriangleCheck(self, target, 1, 5), row.triangle);
        EXPECT_EQ(Check::FanshapedCheck(self, target, 45, 5), row.fan);
        EXPECT_EQ(Check::RectangleCheck(self, target, 2, 5), row.rectangle);
        EXPECT_EQ(Check::SectorCheck(self, target, 45, 5, 2), row.sector);
    }
    // An empty target counts as out of range.
    EXPECT_FALSE(Check::CircleCheck(self, {}, 5));
}

}  // namespace
}  // namespace game
