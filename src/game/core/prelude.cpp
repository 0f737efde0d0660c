#include "game/core/prelude.h"
