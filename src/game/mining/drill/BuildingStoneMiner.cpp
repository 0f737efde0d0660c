/*
 * Keeps two lists of the field's blocks, all of them and those that stand, and decides when the
 * field is done and when it refills. Breaking blocks shrinks the second list until the done flag
 * is saved with a start time. A routine then waits out the countdown and the player's visit before
 * it raises the blocks again. Flag and start time are saved, so a later run resumes the wait.
 */
#include "game/mining/drill/BuildingStoneMiner.h"

#include "engine/assets/fields.h"
#include "engine/base/text.h"
#include "engine/physics/queries.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/core/time/TimeTool.h"
#include "game/data/GlobalDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/mining/drill/BuildingBlock.h"
#include "game/ui/screens/UITips.h"

namespace game {

REGISTER_COMPONENT(BuildingStoneMiner);

namespace {

constexpr std::size_t blocks_left_when_done = 100;
constexpr std::size_t blocks_per_step = 30;
constexpr float countdown_check_seconds = 1;
constexpr float tip_distance = 3;

}  // namespace

void BuildingStoneMiner::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields.required("矿区碰撞", 矿区碰撞);
}

void BuildingStoneMiner::Init() {
    Instance = this;
    timeOffset = Global::Int("stoneResetTime", "60");
    start_routine(WaitTime());
    // Entering while driving does not count as a visit, but one begun on foot lasts through a
    // ride, since leaving is ignored while he drives.
    const auto enter = [this] { IsStay = IsStay || !Player::Instance->isDrive; };
    RTEvent::OnPlayer(矿区碰撞, this, enter, [this] { OnPlayerLeft(); });
}

// Saving a done field moves the start of its wait to now.
void BuildingStoneMiner::OnSave() {
    if (IsDone()) StampCountdown();
}

// The lists and the numbering are static and outlive the scene. Left alone, the next scene's
// blocks would get higher numbers and read other saves.
void BuildingStoneMiner::on_destroy() {
    totalbuildingBlocks.clear();
    totalbuildingActiveBlocks.clear();
    BuildingBlock::sBlockIdex = -1;
    BuildingObj::on_destroy();
}

// Clearing.

void BuildingStoneMiner::Enlist(BuildingBlock& block) {
    totalbuildingBlocks.emplace_back(block);
    if (block.BlockActive()) totalbuildingActiveBlocks.emplace_back(block);
}

void BuildingStoneMiner::OnBroken(BuildingBlock& block) {
    std::erase(totalbuildingActiveBlocks, Ref<BuildingBlock>(block));
    // With 101 standing, the next break leaves 100 and finishes the field. Blocks broken after
    // that do not restart the countdown.
    if (totalbuildingActiveBlocks.size() > blocks_left_when_done || IsDone()) return;
    log::info("开采完成开采完成开采完成开采完成开采完成");
    开采完成().Set(1);
    StampCountdown();  // Or a killed game would count from the field's last round.
}

void BuildingStoneMiner::update() {
    if (!IsStay || !IsTip || Player::Instance->isDrive) return;
    const Object& player = *Player::Instance->modelObj;
    const auto hit = physics::cast_ray({player.position(), player.forward()}, tip_distance, layer_mask("Block"));
    if (!hit) return;
    log::info("{}", hit->collider->object().name());
    UITips::I().Show("need_car", true);
    IsTip = false;
}

// Growing back.

SavedInt BuildingStoneMiner::开采完成() const {
    return SavedInt(NumberedWorldKey("stoneBreakOver"));
}

SavedText BuildingStoneMiner::开始倒计时时间() const {
    return SavedText(NumberedWorldKey("stoneBreakOvertime"));
}

void BuildingStoneMiner::StampCountdown() const {
    开始倒计时时间().Set(std::to_string(TimeTool::ClientUTCNowSeconds()));
}

// A start still to come was left by a clock that has since been set back: the wait begins anew rather than for years.
bool BuildingStoneMiner::IsCountdownOver() const {
    const std::optional<Amount> start = try_parse_amount(开始倒计时时间().Get());
    const Amount now(TimeTool::ClientUTCNowSeconds());
    if (!start || *start > now) {
        StampCountdown();
        return false;
    }
    // Strictly more: with a start of 1000 and a wait of 60, it is over from 1061.
    return now - *start > timeOffset;
}

void BuildingStoneMiner::OnPlayerLeft() {
    if (Player::Instance->isDrive) return;
    IsStay = false;
    IsTip = true;
    // A wait under way keeps its start, and no second routine joins it.
    if (!IsDone() || isWait) return;
    StampCountdown();
    start_routine(WaitTime());
}

Routine BuildingStoneMiner::WaitTime() {
    // Gives blocks that start later in this frame the time to enlist.
    co_await next_frame();
    if (!IsDone()) {
        co_await SweepBlocks(&BuildingBlock::RefreshStoneReset);
        co_return;
    }
    isWait = true;
    while (!IsCountdownOver()) co_await seconds(countdown_check_seconds);
    while (IsStay) co_await next_frame();

    co_await SweepBlocks(&BuildingBlock::StoneReset);
    totalbuildingActiveBlocks = totalbuildingBlocks;
    isWait = false;
    // Cleared after the sweep, so a run cut short in the middle still finds the field done and
    // refills it.
    开采完成().Set(0);
}

Routine BuildingStoneMiner::SweepBlocks(void (BuildingBlock::*step)()) {
    for (std::size_t i = 0; i < totalbuildingBlocks.size(); ++i) {
        (*totalbuildingBlocks[i].*step)();
        // The first step covers 31 blocks, indices 0 to 30, and later ones 30.
        if (i > 0 && i % blocks_per_step == 0) co_await next_frame();
    }
}

}  // namespace game
