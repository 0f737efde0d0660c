/// The battle entries of the current world: a victory uses one, and they come back by the wall clock.
#pragma once

#include <cstdint>

namespace game::BattleEntries {

inline constexpr int most = 3;

int Count();
/// Takes one. From a full stock, that starts the refill.
void Use();
/// Adds one, up to the most.
void Grant();
/// Adds those that have come back by now, and returns how many. What is left of the wait carries over.
int Refill();

/// The seconds that one entry takes to come back.
std::int64_t Interval();
/// The seconds already waited for the next one.
std::int64_t Waited();

}  // namespace game::BattleEntries
