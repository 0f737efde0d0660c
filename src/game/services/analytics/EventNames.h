/// The names under which the reporter's enumerations are sent.
#pragma once

#include <string>

namespace game {

enum class Event_DataType;
enum class UserProperty;

std::string NameOf(Event_DataType type);
std::string NameOf(UserProperty property);

}  // namespace game
