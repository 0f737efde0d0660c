/// The named values that go with an analytics event, in the order in which they were added.
#pragma once

#include "engine/base/ordered_map.h"
#include "platform/services/event.h"

namespace game {

using EventProperties = engine::OrderedMap<std::string, platform::services::Property>;

}  // namespace game
