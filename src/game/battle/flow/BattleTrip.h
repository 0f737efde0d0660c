/// What all the ways into a battle have in common, and all the ways home.
#pragma once

namespace game::BattleTrip {

/// How a battle was entered or left. Analytics report the number.
enum class Way { boat = 1, sign, replay };

/// Loads the battle of the saved level.
void LoadBattle(Way way);
/// Ends the battle mode and the bonus of a replay, and loads the home world: behind the voyage's cover when `by_boat`,
/// and else behind the loading screen.
void LoadHome(bool by_boat);

}  // namespace game::BattleTrip
