/*
 * Keeps a saved count and a saved start time for each world, and works out from the clock how many
 * entries have come back. Nothing runs in the background: the count grows only when `Refill` or
 * `Grant` is called.
 */
#include "game/panels/battle/BattleEntries.h"

#include <algorithm>

#include "game/core/time/TimeTool.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/Saved.h"
#include "game/data/World.h"

namespace game::BattleEntries {
namespace {

constexpr std::int64_t never = 0;

SavedInt SavedCount() {
    return SavedInt(World::Suffixed("CurrentEnterBattleCount"), most);
}

/// When the wait for the next entry began.
SavedTime 开始倒计时时间() {
    return SavedTime(World::Suffixed("EnterbattleTime"), never);
}

void SetCount(int count) {
    SavedCount().Set(std::clamp(count, 0, most));
}

}  // namespace

int Count() {
    return std::clamp(SavedCount().Get(), 0, most);
}

std::int64_t Interval() {
    // At least one minute, so that the divisions in `Refill` never divide by zero.
    return std::int64_t{std::max(Global::Int("BattleEnterTime", "5"), 1)} * TimeTool::MINUTE;
}

std::int64_t Waited() {
    const std::int64_t start = 开始倒计时时间().Get();
    return start <= never ? 0 : std::max<std::int64_t>(TimeTool::ClientUTCNowSeconds() - start, 0);
}

void Use() {
    // Below a full stock a wait is already under way, and a new start time would throw its
    // progress away.
    if (Count() == most) 开始倒计时时间().Set(TimeTool::ClientUTCNowSeconds());
    SetCount(Count() - 1);
}

void Grant() {
    SetCount(Count() + 1);
}

int Refill() {
    const int missing = most - Count();
    if (missing == 0 && 开始倒计时时间().Get() == never) return 0;

    // After the clock was set back nothing has been waited, so the wait begins anew.
    const std::int64_t waited = Waited();
    // With 300 seconds per entry, none in stock and 720 waited, 2 are gained and 120 seconds carry
    // over. With 2 in stock only 1 is missing, so 1 is gained and the rest of the wait is dropped.
    const int gained = static_cast<int>(std::min<std::int64_t>(waited / Interval(), missing));
    const std::int64_t carried_over = gained == missing ? 0 : waited % Interval();
    开始倒计时时间().Set(TimeTool::ClientUTCNowSeconds() - carried_over);
    SetCount(Count() + gained);
    return gained;
}

}  // namespace game::BattleEntries
