/*
 * Keeps the blocks on a miner's back in step with the ore he holds. The amount itself lives in
 * Miner; this component passes changes on to it and redraws from the new total.
 */
#include "game/mining/miners/MinerGameInTheOre.h"

#include "engine/scene/template.h"
#include "game/mining/miners/Miner.h"
#include "game/mining/miners/OreBurst.h"

namespace game {

REGISTER_COMPONENT(MinerGameInTheOre);

namespace {

constexpr char mount_path[] = "Body_Idle03/rig:Hips";
const Vec3 place_on_mount{-0.072f, -0.6f, -0.5f}, turn_on_mount{90, 0, 0};

}  // namespace

void MinerGameInTheOre::on_create() {
    const Ref<Object> intheore = instantiate(BlockStacks::template_path, object().at(mount_path));
    intheore->set_local_position(place_on_mount);
    intheore->set_local_euler(turn_on_mount);
    stacks_.Build(intheore, BlockStacks::base_blocks);
    OnTotalOre_Num(0);
}

void MinerGameInTheOre::OnTotalOre_Num(Amount toOre1) {
    miner->FlushOrc(toOre1);
    // One block stands for one chunk's worth: 40 ore at a rate of 10 shows 4 blocks. Ore beyond
    // base_blocks still counts but adds no block.
    const int blocks = std::min<Amount>(miner->GetOrc() / miner->Rate(), BlockStacks::base_blocks).to_int();
    stacks_.Show(blocks);
    stacks_.OnRock_Backpack_position(blocks);
}

void MinerGameInTheOre::矿石(const Ref<Object>& tr, const Ref<Object>& zhong, Amount numa,
                             Ref<BuildingNewines> building) {
    start_routine(OreBurst({.ore = numa, .from = object(), .over = tr, .to = zhong, .mine = std::move(building)}));
}

}  // namespace game
