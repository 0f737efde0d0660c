/// The texts of the current language, by key. They come from the table "Languages", which has a column for each.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/text.h"
#include "engine/scene/signal.h"
#include "game/core/Singleton.h"
#include "game/core/prelude.h"

namespace game {

class LanguagesManager : public Singleton<LanguagesManager> {
public:
    LanguagesManager();

    static std::string TableName() { return "Languages"; }

    /// Loads the texts of the player's language.
    void InitLanguage() { Initialize(TableName(), ""); }
    /// Replaces all texts by one column of a table. An empty `langID` stands for the player's language, and one that
    /// the table lacks for English.
    void Initialize(const std::string& name, const std::string& langID);

    /// A key without a text reads as itself, with spaces for its underscores.
    static std::string Name(std::string_view key);
    /// The text with "{0}", "{1}"... filled in: `Name("owned", 3, 5)`.
    template <class First, class... Rest>
    static std::string Name(std::string_view key, const First& first, const Rest&... rest) {
        return format_text(Pattern(key), first, rest...);
    }

    /// The language whose texts are loaded.
    const std::string& Language() const { return language_; }
    /// The language that a tag such as "ja" or "zh-TW" stands for; any other text is given back as it is.
    static std::string LanguageOfTag(std::string_view tag);

    std::vector<std::string> supportedList;  ///< The table's languages, in column order.
    Signal<> OnLanguageChange;               ///< After each load.

private:
    using Grid = std::vector<std::vector<std::string>>;

    static std::string Pattern(std::string_view key);
    /// Fills `supportedList`, and returns the column of the keys.
    std::size_t ReadHeaders(const Grid& grid);
    void ReadTexts(const Grid& grid, std::size_t key_column);

    static constexpr char defaultLanguage[] = "English";
    static constexpr char defaultKey[] = "Key";

    std::optional<std::map<std::string, std::string, std::less<>>> localizedText;  ///< Absent until the first load.
    std::string language_ = defaultLanguage;
};

/// A shorter way to the same texts.
struct UILocalization {
    template <class... Args>
    static std::string Name(std::string_view in_name, const Args&... data) {
        return LanguagesManager::Name(in_name, data...);
    }
};

}  // namespace game
