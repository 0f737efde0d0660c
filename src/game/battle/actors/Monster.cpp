/*
 * Creates monsters from the table rows for their kind and level, and handles hits and death.
 * Create finds the rows, builds and outfits the body through Init and starts the behavior tree
 * last. Hurt adds knock-back, sound and vibration to the shared damage. In a battle, the death of
 * a splitter starts a routine for its offspring, while other monsters killed by a hit drop coins
 * and sometimes a bottle.
 */
#include "game/battle/actors/Monster.h"

#include "engine/animation/controller.h"
#include "engine/assets/fields.h"
#include "engine/base/text.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/canvas/text.h"
#include "engine/navigation/local_avoidance.h"
#include "engine/navigation/path_agent.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/flow/BattleManger.h"
#include "game/core/Const.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/sound/Vibration.h"
#include "game/core/time/Timer.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/battle/MonsterDataManager.h"
#include "game/data/battle/MonsterlevelDataManger.h"
#include "game/mining/actors/Player.h"
#include "game/mining/drops/GoldMove.h"
#include "game/mining/drops/ObjPool.h"
#include "game/ui/RTMono.h"
#include "platform/random.h"

namespace game {
namespace {

constexpr int splitter_kind = 3, offspring_kind = 1;
constexpr int pickup_distance_row = 25;  // Of the "Global" table.
constexpr float blast_force = 18;
constexpr float vibration_gap_seconds = 0.1f;
constexpr float patrol_stop_distance = 0.1f;
constexpr int most_coins = 3;
constexpr float coin_lift = 0.5f, bottle_lift = 0.3f;

/// From one drop to the next, along the ground.
Vec3 Scatter() {
    const auto step = [] { return platform::random::range(-3.0f, 3.0f) * 0.7f; };
    return Vec3{step(), 0, step()};
}

void Toss(const Ref<Object>& drop, int kind, Amount value, Vec3 landing) {
    drop->add<GoldMove>()->onStart(value, drop->position(), landing, true, true, Global::Float(pickup_distance_row),
                                   false, kind);
}

}  // namespace

void Monster::Create(int monsterid, int level, Vec3 pos) {
    tableMonster = &MonsterDataManager::Instance().mGroups[monsterid];
    monsterlevelData = MonsterlevelDataManger::Instance().GetMonsterlevelData(monsterid, level);
    // Checked before the body is built, so a missing row leaves no object behind.
    if (!monsterlevelData) throw std::out_of_range(fmt::format("monster {} has no level {}", monsterid, level));
    SetStrength(monsterlevelData->hp, monsterlevelData->attack);

    Init(CreateBody(tableMonster->model));
    modelObj->set_position(pos);
    等级 = rTMono->Find<Text>("等级");
    等级->set_text(std::to_string(level));
    SetBehaviorTree(true);
}

void Monster::Create(const BattleMonsterInfo& info, Vec3 pos) {
    tableMonsterInfo = info;
    Create(info.monsterid, info.level, pos);
}

void Monster::CreateLand(int monsterid, int level, Vec3 pos) {
    externalBehavior = assets::load<TreeDescription>("behavior/patrolMonster");
    runtimeAnimatorController = assets::load<AnimatorController>("animator/patrolMonster");
    Create(monsterid, level, pos);
}

void Monster::Init(const Ref<Object>& obj) {
    Fighter::Init(obj);
    isEnemy = true;
    // The weapon column serves as kind and as row, so a monster's bow, kind 2, takes row 2. A
    // soldier's bow takes its row from his level.
    TakeWeapon(tableMonster->weapon, tableMonster->weapon);
    SetPace(tableMonster->speed, tableMonster->attackSpeed);
    SetRanges(tableMonster->range, tableMonster->arriveRange, tableMonster->attackRange);
    ChangeMat(monsterlevelData->mat);
}

void Monster::SetPactrolMoveSpeed(bool isActive) {
    const Ref<PathAgent> agent = modelObj->require<PathAgent>();
    agent->max_speed = tableMonster->speed * (isActive ? Global::Float("pactrolMovSpeedRate") : 1);
    // Only the agent changes; the tree's ArriveDistance keeps the table value.
    agent->stop_distance = isActive ? patrol_stop_distance : tableMonster->arriveRange;
}

void Monster::ChangeMat(int i) {
    const auto material = read_as<SharedMaterial>(rTMono->FindObjectArray("材质球").at(i));
    for (const auto& part : rTMono->FindGameObject("材质")->get_all_in_children<MeshRenderer>(Search::all)) {
        if (!part->object().is_under(*weaponParent)) part->set_material(material);
    }
}

void Monster::Hurt(float value, AttackType type) {
    if (isDead()) return;
    Fighter::Hurt(value, type);
    // Alive above and dead here means that this hit killed, so coins drop once. The effects below
    // apply to the killing hit too.
    if (isDead()) CreateCoin(modelObj->position());

    if (type == AttackType::炮弹) KnockBack(blast_force);
    if (type == AttackType::主角) {
        Vibrate();
        KnockBack(Player::Instance->baseWeaponForce());
        SoundManager::Instance().PlaySoundTime("命中敌人", true);
    }
}

void Monster::KnockBack(float force) const {
    modelObj->require<LocalAvoidance>()->set_velocity(-modelObj->forward() * force);
}

void Monster::Vibrate() {
    // The flag is shared by all monsters: several hits within 0.1 seconds give one vibration.
    if (std::exchange(isVibrate, true)) return;
    // The timer has no owner, so the flag is reset even if this monster is gone by then.
    Timer::After(vibration_gap_seconds, no_owner, [] { isVibrate = false; });
    Vibration::Vibrate(Const::Vibrate_Time_Fierce);
}

bool Monster::Splits() const {
    return tableMonster->id == splitter_kind;
}

void Monster::DeadBefore() {
    Fighter::DeadBefore();
    if (!Splits() || !isBattle) return;
    const Ref<BattleManger> battle = BattleManger::Instance;
    // The routine belongs to the battle, not to the dying monster. The offspring are of kind 1 and
    // do not split again.
    battle->start_routine(battle->CreatMonsterChild(parse_int(tableMonster->selfparam), offspring_kind,
                                                    monsterlevelData->level, modelObj->position()));
}

void Monster::CreateCoin(Vec3 pos) const {
    if (Splits() || !isBattle) return;
    Vec3 landing = pos;
    int coins = 0;
    // The limit is drawn again after each coin. With the upper end exclusive, as the + 1 suggests,
    // a second coin follows in 2 of 3 cases, a third in 1 of 3 after that, and a fourth cannot
    // come.
    do {
        // The offsets add up: each coin lands up to 2.1 from the last on each ground axis, and 0.5
        // higher.
        landing += Scatter() + axis::up * coin_lift;
        Toss(ObjPool::Instance().Get_gold(pos), GoldMove::coin, BattleManger::Instance->battleData->coin, landing);
    } while (++coins < platform::random::range(1, most_coins + 1));

    if (platform::random::range(0, 100) > Global::Int("battleHpProbability")) return;
    landing += Scatter();
    // Drops the height gathered by the coins, so the bottle lands 0.3 above the monster's
    // position.
    landing.y = pos.y + bottle_lift;
    Toss(ObjPool::Instance().Get_Hp(pos), GoldMove::bottle, 0, landing);
}

}  // namespace game
