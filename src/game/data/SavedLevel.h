/// Reads a saved level, or any other number that picks a row of a table.
#pragma once

#include "game/data/Saved.h"

namespace game {

/// A level that the table lacks, after damage or because the table has shrunk, is reported and read as the nearest one
/// that it has. What is stored stays as it is.
int LevelWithin(const SavedInt& saved, int lowest, int highest);

}  // namespace game
