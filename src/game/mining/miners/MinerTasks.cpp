/// The tasks of the miners' tree, content/trees/miner.lua.
#include "engine/behavior/task.h"
#include "game/buildings/mines/BuildingNewines.h"
#include "game/mining/miners/Miner.h"
#include "game/mining/miners/MinerManger.h"
#include "game/mining/rocks/BuildingRock.h"

namespace game {
namespace {

/// A task of the miner in `selfObj`, about the object in `target`.
template <class Kind>
class MinerTask : public Kind {
protected:
    void describe(TaskFields& fields) override {
        fields("target", target);
        fields("selfObj", selfObj);
    }
    void on_start() override { miner = dynamic_cast<Miner*>(MonsterObj::Of(selfObj.get()).get()); }
    void on_reset() override { target.set(nullptr); }

    SharedObject target, selfObj;
    Ref<Miner> miner;
};

/// Whether he has a rock to mine, and the mine room for its ore. He keeps a rock for as long as it stands.
class MinerGetRockTarget : public MinerTask<Conditional> {
    void on_start() override {
        MinerTask::on_start();
        if (miner->buildingRock && miner->buildingRock->Rock_bool) return;
        miner->buildingRock = miner->buildingNewines->minerManger->GetDisTarget(*miner);
    }

    Status update() override {
        if (!miner->buildingRock || miner->buildingNewines->isMax()) return Status::failure;
        target.set(miner->buildingRock->object());
        return Status::success;
    }
};

/// Whether his bag is full; the target is then the mine.
class IsMinerGoBack : public MinerTask<Conditional> {
    Status update() override {
        if (!miner->GetIsFull()) return Status::failure;
        target.set(miner->buildingNewines->碰撞);
        miner->NewinsLevel = miner->buildingNewines->LV();
        return Status::success;
    }
};

/// Runs until the mine has taken his ore.
class MinerGoBack : public MinerTask<Action> {
    Status update() override {
        if (!std::exchange(miner->isFlushOver, false)) return Status::running;
        // The flag may be left from an earlier visit, and then the mine has not released this rock.
        if (miner->buildingRock && miner->GetIsFull()) miner->buildingRock->Rock_isFinding = false;
        miner->buildingRock = nullptr;
        return Status::success;
    }
};

/// Sends him toward the target, without waiting for his arrival.
class MinerSetOff : public MinerTask<Action> {
    Status update() override {
        miner->SetAttactTarget(target.get());
        return Status::success;
    }
};

REGISTER_TASK(MinerGetRockTarget);
REGISTER_TASK(IsMinerGoBack);
REGISTER_TASK(MinerGoBack);
REGISTER_TASK(MinerSetOff);

}  // namespace
}  // namespace game
