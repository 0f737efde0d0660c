/// The framework's place for game-wide state. This game keeps none in it.
#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

class GameManager : public MonoSingleton<GameManager> {};

}  // namespace game
