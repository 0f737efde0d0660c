/// What every game header starts from: the engine's names are the game's names.
#pragma once

#include "engine/base/math.h"
#include "platform/log.h"

namespace game {
using namespace engine;
namespace log = platform::log;
}  // namespace game
