/*
 * Loads one language's column of a text table and answers lookups from it. Initialize reads the
 * headers, settles the language, reads the texts, sets the language of the text layout and only
 * then tells the listeners, so that they find the new texts. Name and Pattern read the resulting
 * map through the single instance.
 */
#include "game/ui/text/LanguagesManager.h"

#include <algorithm>

#include "engine/canvas/text/text_layout.h"
#include "engine/scene/messages.h"
#include "game/core/EMessageType.h"
#include "game/core/logging/GameLog.h"
#include "game/data/DataManager.h"
#include "game/data/table/TableParser.h"

namespace game {
namespace {

struct LanguageTag {
    std::string_view language, tag;
};

constexpr LanguageTag tags[] = {
    {"English", "en"},  {"Arabic", "ar"}, {"ChineseSimplified", "zh-CN"}, {"ChineseTraditional", "zh-TW"},
    {"French", "fr"},   {"German", "de"}, {"Indonesian", "id"},           {"Italian", "it"},
    {"Japanese", "ja"}, {"Korean", "ko"}, {"Portuguese", "pt"},           {"Russian", "ru"},
    {"Spanish", "es"},  {"Thai", "th"},   {"Vietnamese", "vi"},
};

std::string TagOf(std::string_view language) {
    const auto* entry = std::ranges::find(tags, language, &LanguageTag::language);
    return std::string(entry != std::end(tags) ? entry->tag : tags[0].tag);
}

}  // namespace

LanguagesManager::LanguagesManager() {
    GameLog::Debug("Language Manager Construct");
}

void LanguagesManager::Initialize(const std::string& name, const std::string& langID) {
    // Done before parsing, so a table that fails to load still leaves an empty map. Name then
    // turns "no_thanks" into "no thanks", whereas before the first call it returns the key
    // unchanged.
    localizedText.emplace();
    supportedList.clear();
    const std::optional<Grid> grid = TableParser::ParseTable(name);
    if (!grid) return;

    const std::size_t key_column = ReadHeaders(*grid);
    language_ = langID.empty() ? DataManager::Language() : langID;
    if (std::ranges::count(supportedList, language_) == 0) language_ = defaultLanguage;
    ReadTexts(*grid, key_column);
    set_text_language(TagOf(language_));

    if (OnLanguageChange.empty()) return;
    OnLanguageChange.emit();
    messages::send(EMessageType::LanguagleChangeUI);
}

std::size_t LanguagesManager::ReadHeaders(const Grid& grid) {
    std::size_t key_column = 0;
    // The grid is a list of columns with the header in row 0. Comparing column + 1 keeps an empty
    // grid from wrapping the unsigned size; the last column is left out.
    for (std::size_t column = 0; column + 1 < grid.size(); ++column) {
        const std::string header = trim(grid[column][0]);
        if (header == defaultKey) {
            key_column = column;
        } else if (!header.empty()) {
            supportedList.push_back(header);
        }
    }
    return key_column;
}

// Arabic is kept in logical order: the canvas shapes it when it is drawn, after the placeholders have been filled.
void LanguagesManager::ReadTexts(const Grid& grid, std::size_t key_column) {
    const auto language = std::ranges::find(supportedList, language_);
    if (language == supportedList.end()) return;
    const auto& keys = grid[key_column];
    // supportedList leaves out the key column, hence the + 1: if English and French follow the
    // keys, French is entry 1 and column 2. This relies on the key column coming first, with no
    // blank header before the language.
    const auto& texts = grid[language - supportedList.begin() + 1];
    for (std::size_t row = 1; row < keys.size(); ++row) {
        if (keys[row].empty()) continue;
        if (texts[row].empty()) {
            log::warning("The text '{}' is missing in {}.", keys[row], language_);
        } else if (!localizedText->emplace(keys[row], replace_all(texts[row], "\\n", "\n")).second) {
            log::warning("The text '{}' stands twice; the first one holds.", keys[row]);
        }
    }
}

std::string LanguagesManager::Name(std::string_view key) {
    const auto& texts = Instance().localizedText;
    if (!texts) return std::string(key);
    const auto entry = texts->find(key);
    return entry != texts->end() ? entry->second : replace_all(key, "_", " ");
}

std::string LanguagesManager::Pattern(std::string_view key) {
    if (Instance().language_ != "Arabic") return Name(key);
    // Arabic texts may number their placeholders in Arabic digits, so these two are turned into
    // {0} and {1}.
    return replace_all(replace_all(Name(key), "{٠}", "{0}"), "{١}", "{1}");
}

std::string LanguagesManager::LanguageOfTag(std::string_view tag) {
    // Only an exact match counts: "zh-CN" gives ChineseSimplified, while "zh" comes back as it is.
    const auto* entry = std::ranges::find(tags, tag, &LanguageTag::tag);
    return std::string(entry != std::end(tags) ? entry->language : tag);
}

}  // namespace game
