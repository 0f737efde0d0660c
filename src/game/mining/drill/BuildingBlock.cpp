/*
 * Takes a block from its start to its breaking and pays out what it leaves. Starting gives it a
 * number and enlists it with the field; the front of the drill meeting its model breaks it.
 * Breaking advances the drill's tallies for props and interstitials, saves the block as gone,
 * tells the field, and adds its value toward the next stone. Visibility is read back from the
 * save.
 */
#include "game/mining/drill/BuildingBlock.h"

#include "engine/assets/fields.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/data/mining/PropsToDropDataManager.h"
#include "game/data/mining/StoneLevelDataManager.h"
#include "game/mining/drill/BuildingBlockBag.h"
#include "game/mining/drill/BuildingStoneMiner.h"
#include "game/mining/drill/BuildingVehicle.h"
#include "game/mining/drops/ObjPool.h"
#include "game/mining/drops/PropsToDropMove.h"
#include "game/services/ads/AdsManager.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(BuildingBlock);
REGISTER_COMPONENT(BuildingBlockStone);

namespace {

constexpr float least_height = 0.8f, greatest_height = 1.1f;

/// The props that a block may drop.
constexpr int 掉落表[] = {PropKind::super_drill, PropKind::gold_chest, PropKind::gem_chest};

// Gives an index into the table above, which also picks the bag's flag for that prop: a draw of 90
// gives 0, 93 gives 1, 96 gives 2.
int DrawDrop() {
    const int percent = platform::random::range(0, 100);
    return percent <= 90 ? 0 : percent <= 95 ? 1 : 2;
}

}  // namespace

void BuildingBlock::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields("level", level);
    fields.required("materials", materials);
    fields.required("模型物体", 模型物体);
}

void BuildingBlock::Init() {
    // Has to come before Enlist, which reads the save under this number.
    BlockIdex = ++sBlockIdex;
    object().set_active(false);  // The field shows its blocks a few at a time.
    BuildingStoneMiner::Enlist(*this);

    Vec3 scale = object().local_scale();
    scale.y = platform::random::range(least_height, greatest_height);
    object().set_local_scale(scale);
    模型物体->require<MeshRenderer>()->set_material(materials.at(level - 1));
    RTEvent::OnTagged(模型物体, "FrontOfVehicle", this, {}, {}, [this](Collider&) { Break(); });
}

SavedInt BuildingBlock::Presence() const {
    return SavedInt(NumberedWorldKey(fmt::format("{}{}", BlockIdex, BuildName)), 1);
}

void BuildingBlock::SetBlockActive(bool isActive) {
    Presence().Set(isActive ? 1 : 0);
    RefreshStoneReset();
}

void BuildingBlock::Break() {
    BuildingVehicle& drill = *BuildingVehicle::Instance;
    const Vec3 place = object().position();
    if (drill.CountForProp()) CreateProp(place);
    // The tally comes first in the test, so it advances even while interstitials are not allowed.
    if (drill.CountForAd() && AdsManager::IsAllowShowInters)
        AdsManager::instance->ShowInterstitialVideo(AdsEvent::矿车挖矿, {}, false, true);

    SetBlockActive(false);
    BuildingStoneMiner::Instance->OnBroken(*this);
    drill.AddBlockValue(StoneLevelDataManager::Instance().GetItem(level)->stoneValue, level, place);
}

void BuildingBlock::CreateProp(Vec3 pos) {
    const int drop = DrawDrop();
    // The drill's tally has already restarted, so a refused prop is not made up later.
    if (!BuildingBlockBag::Instance->ClaimDrop(drop)) return;
    const Ref<Object> prop = ObjPool::Instance().OnAnd(pos, 掉落表[drop]);
    prop->add<PropsToDropMove>()->onStart(掉落表[drop], pos, [](int kind) {
        if (kind == PropKind::super_drill) 超级钻头(kind);  // The panel pays the chests out itself.
    });
}

void BuildingBlock::超级钻头(int id) {
    // The table's value is scaled by 60 into seconds: 1.5 runs the drill for 90.
    const float minutes = PropsToDropDataManager::Instance().MiningArray[id].attribute1;
    if (BuildingVehicle::Instance) BuildingVehicle::Instance->ExtendSuperDrill(minutes * 60);
}

}  // namespace game
