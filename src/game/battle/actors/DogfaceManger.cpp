/*
 * Keeps the living soldiers of one barracks and sends them out. A soldier whose body is switched
 * off is in reserve; sending shows the body, sets the target, and starts his behavior tree half a
 * second later.
 */
#include "game/battle/actors/DogfaceManger.h"

#include <algorithm>

#include "game/battle/actors/Dogface.h"
#include "game/battle/towers/BuildingBarracks.h"

namespace game {

REGISTER_COMPONENT(DogfaceManger);

namespace {

constexpr float march_out_seconds = 0.5f;
constexpr int smallest_sortie = 2;

bool IsInReserve(const std::shared_ptr<Dogface>& soldier) {
    return !soldier->gameObj->active_self();
}

}  // namespace

void DogfaceManger::on_start() {
    MonsterObj::OnAnyDeath(this, [this](MonsterObj& dead) { RemoveMonster(dead); });
}

void DogfaceManger::on_destroy() {
    for (const auto& soldier : std::exchange(dogfaces, {})) {
        if (soldier->gameObj) soldier->gameObj->destroy();
    }
}

void DogfaceManger::InitDogface(const BarracksData& data, const Ref<BuildingBarracks>& barracks) {
    battleData = &data;
    barrack = barracks;
}

Routine DogfaceManger::AddDogface(Ref<MonsterObj> target) {
    if (!barrack || !barrack->isBattle) co_return;
    const auto soldier = std::make_shared<Dogface>();
    soldier->Create(*battleData, barrack);
    dogfaces.push_back(soldier);
    if (target) co_await Send(soldier, target);
}

void DogfaceManger::ShowDogface() {
    if (std::ranges::count_if(dogfaces, IsInReserve) >= smallest_sortie) start_routine(Create());
}

Routine DogfaceManger::Create() {
    while (true) {
        // Searched anew after each wait, since deaths and additions in the meantime may invalidate
        // an iterator. Send shows the soldier, so the next search passes him over.
        const auto next = std::ranges::find_if(dogfaces, IsInReserve);
        if (next == dogfaces.end()) co_return;
        co_await Send(*next, barrack->target);
    }
}

// The pointer is taken by value: it keeps the soldier in memory through the wait even if he dies
// and leaves the list.
Routine DogfaceManger::Send(std::shared_ptr<Dogface> soldier, Ref<MonsterObj> target) {
    soldier->SetBodyActive();
    if (target) soldier->SetAttactTarget(target->modelObj);
    co_await seconds(march_out_seconds);
    if (!soldier->isDead()) soldier->SetBehaviorTree(true);
}

void DogfaceManger::RemoveMonster(MonsterObj& dead) {
    // Deaths of other monsters arrive here too; the barracks is told only of its own soldiers.
    if (std::erase_if(dogfaces, [&](const auto& soldier) { return soldier.get() == &dead; })) barrack->DieDogface();
}

}  // namespace game
