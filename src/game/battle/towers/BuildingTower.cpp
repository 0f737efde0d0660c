/*
 * Runs the defence tower, whose head follows the first enemy in range and fires at a fixed
 * interval; with no enemy and outside battle it makes idle quarter turns. `update` picks one of
 * the two in each frame, and both use `Timerscont` as their clock. HP and attack lie under saved
 * keys common to all towers, and a shot takes the attack as it is at that moment.
 */
#include "game/battle/towers/BuildingTower.h"

#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/frame.h"
#include "engine/scene/messages.h"
#include "game/battle/towers/Cannonball.h"
#include "game/core/time/Timer.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/battle/TowerDataManager.h"
#include "game/mining/actors/MonsterObj.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/mining/drops/ObjPool.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/RTMono.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(BuildingTower);

namespace {

constexpr int shot_seconds_row = 6;  // Of the "Global" table.
constexpr float battle_zone_radius = 1.8f, home_zone_radius = 3;
const Vec3 zone_center{0, 0.95f, 0};
constexpr float idle_seconds = 3, idle_turn_seconds = 2, idle_turn_degrees = 90;
constexpr float aim_rate = 10;  // The share of the turn that is made each second.

const SavedAmount saved_hp("Towerhp"), saved_attack("Toweratt");

const GameInTheOre::Route route{"塔楼", [](Amount ore) { GameInTheOre::Instance->BuildingTower->On_Tower(ore); }};

}  // namespace

const SitePlan& BuildingTower::Plan() const {
    static const SitePlan plan{
        .model_field = "Tower_Obj",
        .pour_name = "塔楼",
        .cost_id = "turret",
        .cost_key = "Tower_Num",
        .built_key = "Tower_lv",
    };
    return plan;
}

const DefencePlan& BuildingTower::Rules() const {
    static const DefencePlan rules{
        .hp_bar = "滑动条",
        .range_row = 9,
        .repair_seconds_row = 7,
        .repair_below_row = 16,
        .repair_percent_row = 18,
        .range_unit = 5.1176f,
        .smoke = {{0, 1, 2}},
    };
    return rules;
}

void BuildingTower::describe(Fields& fields) {
    Defence::describe(fields);
    fields.required("mTowerObj", mTowerObj);
    fields.required("Pant", Pant);
}

void BuildingTower::Init() {
    Instance = this;
    // Read only here, so the interval stays the same for as long as the tower is set up.
    AttTime = Global::Float(shot_seconds_row);
    Defence::Init();
    mono->FindGameObject("血量物体")->set_active(isBattle);
    messages::listen(refit_message, this, [this] { OnEveryoneMessageReceived(); });
}

void BuildingTower::ClaimPour() {
    GameInTheOre::Instance->OnmBuildingTower(this);
}

// Unlike the barracks' zone, this one keeps its size and is a solid collider during the blink,
// then a trigger again.
void BuildingTower::ShapeBuiltZone(const Ref<SphereCollider>& zone) {
    zone->set_center(zone_center);
    zone->set_radius(isBattle ? battle_zone_radius : home_zone_radius);
    zone->set_trigger(false);
    Timer::After(zone_blink_seconds, zone, [zone] { zone->set_trigger(true); });
}

// Figures.

Amount BuildingTower::hp() const {
    return saved_hp.Get();
}

Amount BuildingTower::att() const {
    return saved_attack.Get();
}

void BuildingTower::SetLV(int value) const {
    // The old level must be read before the new one is saved, or no rise would ever show. Going
    // from 3 to 4 is reported; 4 to 4 or 4 to 3 is only saved.
    if (S_LV() < value) AnalyticDataHelper::SetBuildLv(AnalyticBuildID::塔楼, value, TileIsland());
    SavedInt("TowerLV").Set(value);
}

void BuildingTower::OnResets(Amount hp, Amount att) {
    saved_hp.Set(hp);
    saved_attack.Set(att);
    Restore();
}

void BuildingTower::OnEveryoneMessageReceived() {
    // If either figure is 0, both are taken from the table: a saved HP of 500 with an attack of 0
    // is replaced as well.
    if (hp() != 0 && att() != 0) return Restore();
    const TowerDataManager& table = TowerDataManager::Instance();
    OnResets(table.OnHp(LV()), table.OnAtt(LV()));
}

// Shooting.

void BuildingTower::update() {
    Defence::update();
    if (!IsStanding()) return;
    if (const Ref<MonsterObj> enemy = FirstEnemy()) {
        // In battle without an enemy neither branch runs, so the head stays as it was and the
        // clock stands still.
        AimAndFire(enemy->modelObj->position());
    } else if (!isBattle) {
        LookAround();
    }
}

// The clock restarts as the turn begins, so a turn of 2 seconds is followed by about 1 second of
// rest. The angle drawn at the end is for the next turn; the first uses the initial value of
// `inumit`.
void BuildingTower::LookAround() {
    Timerscont += delta_time();
    if (Timerscont <= idle_seconds) return;
    tween::rotate_by(mTowerObj, {0, inumit, 0}, idle_turn_seconds);
    Timerscont = 0;
    inumit = platform::random::range(1, 3) == 1 ? idle_turn_degrees : -idle_turn_degrees;
}

void BuildingTower::AimAndFire(Vec3 enemy) {
    tween::kill(mTowerObj);  // An idle turn would pull it off the target.
    // An enemy straight above or below gives no direction to face, so the head keeps its rotation.
    // Otherwise it makes a share of the remaining turn: about a sixth in a frame of 1/60 second,
    // and at most all of it in one longer than 0.1.
    if (const Vec3 toward = flat(enemy - mTowerObj->position()); toward != Vec3(0))
        mTowerObj->set_rotation(blend(mTowerObj->rotation(), facing(toward), clamp01(aim_rate * delta_time())));

    Timerscont += delta_time();
    // The shot does not wait for the head to finish turning. Idle time counts too, so the first
    // shot at a new enemy may come at once.
    if (Timerscont <= AttTime) return;
    Attack(enemy);
    Timerscont = 0;
}

// `enemy` is a position, so the ball goes to where the enemy stood when it was fired.
void BuildingTower::Attack(Vec3 enemy) const {
    ObjPool::Instance().GetCannonball(Pant->position())->require<Cannonball>()->OnStart(enemy, att());
}

}  // namespace game
