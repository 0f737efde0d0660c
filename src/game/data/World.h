/// The world that the player is in, and the ways in which a saved key carries a world.
#pragma once

#include <string>
#include <string_view>

namespace game::World {

inline constexpr int first = 1;
/// Sent right after the index has changed.
inline constexpr char changed_message[] = "ChangeWorld";

int Index();
void SetIndex(int world);

// Something that may outlive a change of world passes the world that it was made in.

/// "Weapon_plaint1", "Weapon_plaint2".
std::string Suffixed(std::string_view key, int world = Index());
/// "Shop" in the first world, then "Shop2".
std::string SuffixedAfterFirst(std::string_view key, int world = Index());
/// "mainCityData_LV" in the first world, then "2mainCityData_LV".
std::string PrefixedAfterFirst(std::string_view key, int world = Index());

}  // namespace game::World
