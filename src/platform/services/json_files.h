/// The files in which the stand-ins keep what they are given. A fault here is a warning: it must not reach the game.
#pragma once

#include <string_view>

#include "platform/json.h"
#include "platform/services/event.h"

namespace platform::services::detail {

using platform::Json;

Json to_json(const Properties& properties);

// Names are relative to the data folder.

/// An empty object when the file is missing or holds anything but an object.
Json read_object(std::string_view name);
void write_object(std::string_view name, const Json& object);
/// A file that has grown to its limit is first moved to NAME.old.
void append_line(std::string_view name, const Json& line);

}  // namespace platform::services::detail
