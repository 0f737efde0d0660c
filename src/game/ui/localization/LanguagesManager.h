/// The texts of the current language, by key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"

namespace game {

class LanguagesManager : public Singleton<LanguagesManager> {
public:
    std::vector<std::string> supportedList;  ///< The languages of the table, in column order.

    /// Loads the texts of the player's language.
    void InitLanguage();
    /// A key without a text reads as itself, with spaces for its underscores.
    std::string Name(std::string_view key) const;
};

}  // namespace game
