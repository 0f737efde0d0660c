#include "game/mining/drill/BuildingBlockBag.h"

#include "game/core/Const.h"
#include "game/core/pool/PoolManager.h"
#include "game/data/DataManager.h"
#include "game/data/Saved.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"
#include "game/mining/actors/Player.h"
#include "game/mining/drill/BuildingBlock.h"
#include "game/mining/drill/BuildingVehicle.h"
#include "game/mining/rocks/Rocks.h"
#include "game/ui/hud/UIOre.h"
#include "game/world/Bezier.h"

namespace game {

REGISTER_COMPONENT(BuildingBlockBag);

namespace {

constexpr float layer_height = 0.25f;
constexpr int stones_per_step = 6;
constexpr float rest_seconds = 3;  // After the last stone has set off.
constexpr float drop_pause_seconds = 30;

/// The ore of the stones that are made and have not yet reached the player, in the field, in the bag or on their way.
constexpr InFlight owed_ore{"StoneOreInFlight"};

}  // namespace

// Stones that never landed went with their scene, or with a run that was cut short: they are paid for here.
void BuildingBlockBag::Init() {
    Instance = this;
    ObjList = object().children();
    if (const Amount owed = owed_ore.LandAll(); owed > 0) UIOre::I().OnFlushRock(owed);
}

Ref<Object> BuildingBlockBag::GetTranPoint() {
    if (objIndx >= std::ssize(ObjList)) {
        const Vec3 below = ObjList.at(objIndx % objIndxMax)->local_position();
        const Ref<Object> slot = ObjList.emplace_back(Object::create("Slot", object()));
        slot->set_local_position({below.x, layer_height * static_cast<float>(objIndx / objIndxMax), below.z});
    }
    return ObjList[objIndx++];
}

void BuildingBlockBag::SetBag(const Ref<Object>& obj, const Ref<Object>& target) {
    obj->set_parent(target);
    obj->set_local_position(Vec3(0));
    obj->set_local_rotation(no_rotation);
}

// A slot may also hold the start of a flight that is still under way, or a stone that landed after the last unloading.
Routine BuildingBlockBag::EPushPlayerBag() {
    isStoneEnterBag = true;
    int count = 0;
    for (int i = static_cast<int>(ObjList.size()) - 1; i >= 0; --i) {
        const std::vector<Ref<BuildingBlockStone>> stones = ObjList[i]->get_all_in_children<BuildingBlockStone>();
        for (const Ref<BuildingBlockStone>& stone : stones) {
            Throw(stone, ObjList[i]);
            if (++count % stones_per_step == 0) co_await next_frame();
        }
    }
    objIndx = 0;
    co_await seconds(rest_seconds);
    isStoneEnterBag = false;
}

void BuildingBlockBag::Throw(const Ref<BuildingBlockStone>& stone, const Ref<Object>& slot) {
    const Ref<Object> peak = BuildingVehicle::Instance->获取路径高点(slot);
    const Ref<Bezier> flight = stone->object().add<Bezier>();
    flight->controlPoints = {slot, peak, Player::Instance->modelObj};
    flight->action = [stone, peak] {
        stone->object().destroy();
        PoolManager::DestroyPoolObject(peak);
        Land(stone->ore);
    };
}

// A stone either fills the pool or draws one payment from it, never both. Stones are settled in the order in which
// they are made.
Amount BuildingBlockBag::Settle(float value) {
    if (StoneValue < 1) {
        StoneValue += value;
        return 0;
    }
    StoneValue -= 1;
    const Amount ore = OrePerPayment();
    owed_ore.Launch(ore);
    return ore;
}

void BuildingBlockBag::Land(Amount ore) {
    if (ore <= 0) return;
    owed_ore.Land(ore);
    UIOre::I().OnFlushRock(ore);
}

Amount BuildingBlockBag::OrePerPayment() {
    const Amount rate = WeaponLevel1DataManger::Instance().Current().stoneRate;
    return Rocks::Boosted(DataManager::OtherChannel() == Const::theim ? rate + 1 : rate);
}

bool BuildingBlockBag::ClaimDrop(int drop) {
    if (std::exchange(是否掉落.at(drop), true)) return false;
    Timer::After(drop_pause_seconds, this, [this, drop] { 是否掉落[drop] = false; });
    return true;
}

}  // namespace game
