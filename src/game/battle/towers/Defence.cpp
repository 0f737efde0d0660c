/*
 * Adds the battle rules to the ore-built life of OreSite. Init looks up the parts, lets OreSite
 * set the price and lay the site out, and then starts the watches on the range and the repair
 * zone. Hurt and Repair meet in HP and Hp_Bai: a hit updates the bar and may raise smoke or bring
 * the fall, and update runs timed repair steps while the player stands by. Trigger and death
 * events keep the list of enemies that FirstEnemy reads.
 */
#include "game/battle/towers/Defence.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/canvas/slider.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/scene/frame.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/mining/actors/MonsterObj.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/panels/battle/UIBattleVictory.h"
#include "game/ui/RTMono.h"
#include "game/world/guide/BuildingSite.h"

namespace game {

REGISTER_COMPONENT(Defence);

namespace {

constexpr Amount battle_cost = 20;
constexpr float home_range = 2.5f;
constexpr float site_radius = 3;
const Vec3 site_center{0, 0.65f, 0};
// Smoke starts at a hit that leaves less than 50 percent and dies down only once repair reaches
// 75, so at 60 percent it stays as it was.
constexpr int smokes_below_percent = 50, clears_from_percent = 75;

}  // namespace

int Defence::LV() {
    return DataManager::mAccount->WeaponData_LV();
}

void Defence::describe(Fields& fields) {
    OreSite::describe(fields);
    fields.required("BaoZa", BaoZa);
    fields.required("mTheStrike", mTheStrike);
    fields.required("Circle_2", Circle_2);
}

// Setting up and building.

void Defence::Init() {
    Gomedie = mono->FindGameObjectArray("死亡关闭");
    upgrade_effect_ = mono->FindGameObject("升级特效");
    slider = mono->Find<Slider>(Rules().hp_bar);
    smoke_.Bind(mono->FindAll<Particles>("特效"), Rules().smoke);
    for (const Ref<Object>& effect : {BaoZa, mTheStrike, Circle_2}) effect->set_active(false);
    OnDic(true);

    OreSite::Init();
    OnEveryoneMessageReceived();
    WatchRange();
    WatchRepairZone();
}

void Defence::SeedCost() {
    if (isBattle) {
        // Clears the flag of an earlier battle before Init asks IsBuilt, so that each battle
        // starts with an unbuilt plot.
        SavedFlag(Key(Plan().built_key)).Set(false);
        return SetRemaining(battle_cost);
    }
    // A saved cost of zero counts as paid even without the built flag. Marking it built first
    // keeps OreSite::SeedCost from asking the full price again, and Exists leaves out a site that
    // has no saved cost yet.
    if (SavedAmount(Key(Plan().cost_key)).Exists() && Remaining() <= 0) SaveBuilt();
    OreSite::SeedCost();
}

void Defence::LayOutBuilt() {
    OreSite::LayOutBuilt();
    risen_ = true;
}

void Defence::LayOutUnbuilt() {
    OreSite::LayOutUnbuilt();
    const Ref<SphereCollider> zone = object().require<SphereCollider>();
    zone->set_center(site_center);
    zone->set_radius(site_radius);
}

void Defence::StartPouring() {
    ClaimPour();
    OreSite::StartPouring();
}

Routine Defence::FinishBuild() {
    // During the rise the saved flag already says built, but risen_ stays false until here, so
    // IsStanding holds only once the model has landed.
    risen_ = isUnLock = true;
    Circle_2->set_active(isBattle);
    OnChuFa();
    if (!isBattle) RevealNextSite();
    co_return;
}

// There is no announcement whose closing would do it.
void Defence::RevealNextSite() {
    MarkSiteBuilt();
    object().require<BuildingSite>()->OnSend();
}

void Defence::OnChuFa() {
    const float range = Global::Float(Rules().range_row);
    Circle_2->set_local_scale(range);
    // The marker takes the table's range as it is, the collider takes it times range_unit: a range
    // of 4 with a unit of 0.5 gives a radius of 2.
    mono->Find<SphereCollider>("攻击范围")->set_radius(isBattle ? range * Rules().range_unit : home_range);
    ShapeBuiltZone(object().require<SphereCollider>());
}

void Defence::Restore() {
    HP = hp().to_float();
    Hp_Bai = 100;
    slider->set_max(HP);
    slider->set_value(HP);
}

void Defence::on_trigger_enter(Collider& other) {
    // OreSite's handler does not pass the event up, so BuildingObj's is called separately. It
    // still runs for a ruin, where pouring and the panel are shut off.
    BuildingObj::on_trigger_enter(other);
    if (!GameOver) OreSite::on_trigger_enter(other);
}

void Defence::on_trigger_exit(Collider& other) {
    if (!GameOver) OreSite::on_trigger_exit(other);
}

// Enemies.

void Defence::WatchRange() {
    RTEvent::OnTrigger(mono->FindGameObject("攻击范围"), this, [this](RTEvent::EventType type, Collider& other) {
        if (type == RTEvent::EventType::TriggerStay) return;
        const auto actor = MonsterObj::Of(other.object());
        // This turns away a dead actor even on exit, so the death listener below has to remove it.
        if (!actor || !actor->isEnemy || actor->isDead()) return;
        if (type == RTEvent::EventType::TriggerExit) {
            std::erase(monsters, actor.get());
        } else if (std::find(monsters.begin(), monsters.end(), actor.get()) == monsters.end()) {
            monsters.emplace_back(actor.get());
            OnEnemyEntered(*actor);
        }
    });
    MonsterObj::OnAnyDeath(this, [this](MonsterObj& dead) { std::erase(monsters, &dead); });
}

Ref<MonsterObj> Defence::FirstEnemy() const {
    // One that is switched off raises no exit.
    const auto first =
        std::ranges::find_if(monsters, [](const auto& enemy) { return enemy && enemy->modelObj->is_active(); });
    return first == monsters.end() ? nullptr : *first;
}

// Damage.

Amount Defence::OnePercent() const {
    // At least 1, so that Percent does not divide by zero while hp() is still 0. A maximum of 1000
    // gives 10, and 480 HP is then 48 percent.
    return std::max(hp() / 100, Amount(1));
}

int Defence::Percent() const {
    return to_int(HP / OnePercent().to_float());
}

void Defence::Hurt(MonsterObj& enemy) {
    OreSite::Hurt(enemy);
    slider->set_value(HP);
    Hp_Bai = Percent();
    OnTheStrike();
    if (IsDead()) {
        GameOver = true;
        OnDic(false);
        smoke_.OnMY();
        BaoZa->set_active(true);
    } else if (Hp_Bai < smokes_below_percent) {
        smoke_.Rise();
        OnstartEff();
    }
}

void Defence::OnDic(bool standing) {
    for (const Ref<Object>& part : Gomedie) part->set_active(part == Gomedie.back() ? !standing : standing);
}

void Defence::OnstartEff() {
    if (!smoking_.running()) smoking_ = start_routine(Smoke());
}

Routine Defence::Smoke() {
    while (smoke_.Step()) co_await seconds(DamageSmoke::step_seconds);
}

// Repair.

void Defence::WatchRepairZone() {
    LinHp = Global::Int(Rules().repair_below_row);
    LinHp1 = Global::Float(Rules().repair_percent_row);
    mHpTime = Global::Float(Rules().repair_seconds_row);
    const auto arrive = [this] {
        isBattleB = true;
        ClaimPour();
    };
    RTEvent::OnPlayer(mono->FindGameObject("修复范围"), this, arrive, [this] { isBattleB = false; });
}

bool Defence::NeedsRepair() const {
    // Repair leaves Hp_Bai alone until HP is full. With LinHp at 95, a hit down to 90 percent
    // stays repairable when HP has climbed to 97.
    return isBattle && !GameOver && Hp_Bai <= LinHp && !UIBattleVictory::I().isShow();
}

void Defence::update() {
    if (!isBattleB || !NeedsRepair()) return;
    Timer1 += delta_time();
    if (Timer1 > mHpTime) Repair();
}

void Defence::Repair() {
    const float full = hp().to_float();
    Timer1 = 0;
    HP = std::min(HP + LinHp1 * OnePercent().to_float(), full);
    slider->set_value(HP);
    // Once the cap is reached std::min returns full itself, so the exact float comparison holds.
    if (HP == full) Hp_Bai = 100;
    if (Percent() >= clears_from_percent) {
        smoke_.DieDown();
        OnstartEff();
    }

    if (DataManager::mAccount->TotalOre() > 0) {
        GameInTheOre::Instance->OnPutInto(1, object(), Plan().pour_name, isBattle);
    } else {
        isBattleB = false;
    }
}

}  // namespace game
