/// The bag on a miner's back: a block for each chunk that he carries.
#pragma once

#include "engine/base/amount.h"
#include "game/mining/backpack/BlockStacks.h"

namespace game {

class BuildingNewines;
class Miner;

/// It sits on the miner's model.
class MinerGameInTheOre : public Component {
public:
    void OnMiner(Ref<Miner> miner1) { miner = std::move(miner1); }
    /// Adds ore to the bag and shows it as blocks.
    void OnTotalOre_Num(Amount toOre1);
    /// Throws `numa` ore over `tr` into the mine at `zhong`.
    void 矿石(const Ref<Object>& tr, const Ref<Object>& zhong, Amount numa, Ref<BuildingNewines> building);

private:
    void on_create() override;

    Ref<Miner> miner;
    BlockStacks stacks_;
};

}  // namespace game
