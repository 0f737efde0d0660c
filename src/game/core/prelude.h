/// What every game header starts from: objects, components, routines and handles, with the engine's names at hand.
#pragma once

#include "engine/scene/object.h"
#include "platform/log.h"

namespace game {
using namespace engine;
namespace log = platform::log;
}  // namespace game
