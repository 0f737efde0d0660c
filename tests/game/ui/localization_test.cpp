/*
 * Checks how translated texts are read from a tab-separated table, chosen by language and shown on
 * labels, then examines the shipped table itself. The first tests put small tables of their own in
 * place through load and ask LanguagesManager for single keys. That manager is shared, so a new
 * Initialize replaces the earlier texts and also refreshes labels that already exist. The last
 * three tests walk through every row of the shipped table, where column 0 is the key, column 1 is
 * English and a language's column is its place in supportedList plus one.
 */
#include <regex>
#include <set>

#include "engine/canvas/text3d.h"
#include "game/data/Saved.h"
#include "game/data/table/TableParser.h"
#include "game/ui/text/FontManager.h"
#include "game/ui/text/Localization.h"
#include "platform/device.h"
#include "ui_test.h"

namespace game {
namespace {

class Localization : public UiTest {
protected:
    /// Rows follow the header line; "|" stands for a tab.
    void load(const std::string& language, const std::string& rows) {
        assets::replace_text("Tables/Words", replace_all("captions\r\nKey|English|Arabic|Thai\n" + rows, "|", "\t"));
        // Discards earlier warnings, so a test counts only those of its own table. Errors are left
        // in the log.
        logged.take_warnings();
        LanguagesManager::Instance().Initialize("Words", language);
    }
};

// Without a fixture, because a table loaded earlier would change the answer: a missing key would
// then read with spaces instead of underscores.
TEST(LocalizationBeforeLoading, KeysReadAsThemselves) {
    EXPECT_EQ(LanguagesManager::Name("no_diamonds"), "no_diamonds");
}

TEST_F(Localization, CellsAreUnescapedAndMissingKeysAreSpaced) {
    // The first cell holds a backslash and an n, which become a line break. In the second, the
    // doubled quotes turn into single ones while the outer pair stays.
    load("English", "two|a\\nb|-|-\nquoted|\"say \"\"hi\"\" now\"|-|-\nowned|{0} of {1}|-|-\n");
    EXPECT_EQ(LanguagesManager::Name("two"), "a\nb");
    EXPECT_EQ(LanguagesManager::Name("quoted"), "\"say \"hi\" now\"");
    EXPECT_EQ(UILocalization::Name("owned", 3, "five"), "3 of five");
    EXPECT_EQ(LanguagesManager::Name("no_diamonds"), "no diamonds") << "a reload forgets the earlier table";
}

TEST_F(Localization, ArabicPlaceholdersMayUseArabicDigits) {
    // The digits in the braces are Arabic zero and one. The numbers put in their place are still
    // written as 3 and 5.
    load("Arabic", "owned|-|{٠} من {١}|-\n");
    EXPECT_EQ(LanguagesManager::Name("owned", 3, 5), "3 من 5");
}

TEST_F(Localization, BadRowsAreLoggedAndTheRestLoads) {
    // The header has four columns. A row with too many cells is logged but still used, one with
    // too few is dropped, and a repeated key keeps its first text. That makes three warnings, and
    // the good row after them still loads.
    load("Thai", "long|e|a|t|x|y\nshort_row|e\ntwice|e|a|first\ntwice|e|a|second\nlast|e|a|fine\n");
    EXPECT_EQ(logged.take_warnings().size(), 3u);
    EXPECT_EQ(LanguagesManager::Name("long"), "t");
    EXPECT_EQ(LanguagesManager::Name("short_row"), "short row");
    EXPECT_EQ(LanguagesManager::Name("twice"), "first");
    EXPECT_EQ(LanguagesManager::Name("last"), "fine");
}

TEST_F(Localization, AMissingOrShortTableIsAnErrorAndLeavesNoTexts) {
    // One error comes from the table that does not exist and one from the table with headers but
    // no rows. load clears only warnings, so both are still there to count.
    LanguagesManager::Instance().Initialize("Nowhere", "");
    load("English", "");
    EXPECT_EQ(logged.take_errors().size(), 2u);
    EXPECT_EQ(LanguagesManager::Name("no_thanks"), "no thanks");
}

TEST_F(Localization, TheSavedLanguageThenTheDevicesThenEnglish) {
    // A saved language goes before the device's, as in the Thai row. A saved one that is not
    // supported leads to English and not to the device's German. The device's plain "Chinese" is
    // taken as the simplified script.
    const struct {
        const char *saved, *device, *chosen;
    } cases[] = {
        {"", "German", "German"},   {"", "Chinese", "ChineseSimplified"}, {"", "Finnish", "English"},
        {"Thai", "German", "Thai"}, {"Elvish", "German", "English"},
    };
    for (const auto& [saved, device, chosen] : cases) {
        SavedText("Language").Set(saved);
        platform::device::facts().language = device;
        LanguagesManager::Instance().InitLanguage();
        EXPECT_EQ(LanguagesManager::Instance().Language(), chosen) << saved << " on " << device;
    }
}

TEST_F(Localization, LabelsFollowTheLanguage) {
    const std::string rows = "hi|Hi{0}|أهلا|หวัดดี\nbye|Bye|-|-\n";
    load("English", rows);
    // isHideSpecail removes the "{0}" from "Hi{0}". The two lists of LocalizationFont are matched
    // by position: Thai has the size 30, while Arabic, in second place, has none.
    const Ref<Object> root = make(R"(return object "Root" {
        object "Flat" { Text {}, LocalizationText { key = "hi", isHideSpecail = true, addString = "!" } },
        object "Solid" { Text3D {}, LocalizationTextMesh { key = "hi" } },
        object "Sized" { Text { font_size = 40 },
            LocalizationFont { targetLanguage = { "Thai", "Arabic" }, languageFontSize = { 30 } } } })");
    const Ref<Text> flat = root->at("Flat")->require<Text>(), sized = root->at("Sized")->require<Text>();
    // Right after the object is made the added "!" is not there yet; it shows after the two steps
    // below.
    EXPECT_EQ(flat->text(), "Hi");
    root->at("Flat")->require<LocalizationText>()->ChangeKey("bye");
    step(2);
    EXPECT_EQ(flat->text(), "Bye!") << "two refreshes in one step append once";

    // Loading another language reaches the existing labels at once, so no step is needed before
    // the checks.
    load("Thai", rows);
    EXPECT_EQ(root->at("Solid")->require<Text3D>()->text(), "หวัดดี");
    EXPECT_EQ(flat->font(), "Noto Sans Thai");
    EXPECT_EQ(sized->font_size(), 30);

    load("Arabic", rows);
    EXPECT_EQ(flat->font(), "");
    EXPECT_EQ(sized->font(), "Noto Sans Arabic");
    // The size returns to the label's own 40 and does not stay at the 30 that Thai had set.
    EXPECT_EQ(sized->font_size(), 40) << "it is listed, but has no size";
}

TEST_F(Localization, FontsFallBackAndReachTheLettering) {
    const FontGroup group{"Thai", {"a", "b", "c", "d"}};
    // Index 1 gives "b". An index past the end and a negative one both give the last font, "d".
    EXPECT_EQ(group.GetFont(1) + group.GetFont(5) + group.GetFont(-1), "bdd");
    EXPECT_EQ(FontManager::GetFont("German", 0), "Quicksand");
    EXPECT_NE(lay_out_text("A", {.font = "Noto Sans"}).glyphs.at(0).face, lay_out_text("A", {}).glyphs.at(0).face);
}

// Collects which placeholders a text uses, whatever their order or number, since a translation may
// move or repeat them. The pattern stops before the closing brace, so one with a format after its
// digit counts too. Arabic zero and one are first turned into the usual digits.
std::set<std::string> placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d)");
    const std::string plain = replace_all(replace_all(text, "{٠}", "{0}"), "{١}", "{1}");
    return {std::sregex_token_iterator(plain.begin(), plain.end(), placeholder), {}};
}

TEST_F(Localization, EveryShippedKeyStandsOnceInEveryLanguageWithItsPlaceholders) {
    ASSERT_EQ(LanguagesManager::Instance().supportedList.size(), 15u);
    std::set<std::string> keys;
    for (const std::string& line : TableParser::Lines(assets::text("Tables/Languages"))) {
        const std::vector<std::string> cells = TableParser::ParseLine(line);
        EXPECT_TRUE(keys.insert(cells.at(0)).second) << cells[0] << " stands twice";
        // The key and the 15 languages.
        EXPECT_EQ(cells.size(), 16u) << cells[0];
        for (std::size_t i = 2; i < cells.size(); ++i) {
            EXPECT_EQ(placeholders(cells[i]), placeholders(cells[1])) << cells[0] << ", column " << i;
        }
    }
}

TEST_F(Localization, NoShippedTextHasADoubleSpaceOrSetsAMinuteApartInEastAsianScript) {
    // Chinese, Japanese and Korean write a number and its unit of time together: "1分", "1분".
    static const std::regex spaced_unit(R"((@|\{\d\})\s+(分|秒|분|초))");
    const std::vector<std::string>& languages = LanguagesManager::Instance().supportedList;
    for (const std::string& line : TableParser::Lines(assets::text("Tables/Languages"))) {
        const std::vector<std::string> cells = TableParser::ParseLine(line);
        // The second limit keeps i - 1 inside the language list when a row has extra cells.
        for (std::size_t i = 1; i < cells.size() && i <= languages.size(); ++i) {
            EXPECT_EQ(cells[i].find("  "), std::string::npos) << cells[0] << " in " << languages[i - 1];
            EXPECT_FALSE(std::regex_search(cells[i], spaced_unit)) << cells[0] << " in " << languages[i - 1];
        }
    }
}

// A thing keeps one name through a language: every text whose English names it uses that name, and no text uses
// another one for it.
TEST_F(Localization, TheDrillAndTheGemsHaveOneNameInEachLanguage) {
    struct Naming {
        std::string language, english, name;
        // Needed where the wrong name contains the right one: "mobil bor" would pass a search for
        // "bor".
        std::vector<std::string> others;
    };
    const Naming namings[] = {
        {"ChineseSimplified", "the drill", "钻车", {"开车"}},   {"ChineseTraditional", "the drill", "鑽車", {"開車"}},
        {"Japanese", "the drill", "ドリル", {"ドリル車"}},      {"Korean", "the drill", "드릴", {"드릴 차량"}},
        {"Indonesian", "the drill", "bor", {"mobil bor"}},      {"Portuguese", "the drill", "broca", {"perfuratriz"}},
        {"Vietnamese", "the drill", "máy khoan", {"xe khoan"}}, {"Vietnamese", "gem", "đá quý", {}},
    };
    const std::vector<std::string>& languages = LanguagesManager::Instance().supportedList;
    for (const std::string& line : TableParser::Lines(assets::text("Tables/Languages"))) {
        const std::vector<std::string> cells = TableParser::ParseLine(line);
        for (const Naming& naming : namings) {
            // For a language missing from the list, find returns the end and the column becomes 15
            // + 1 = 16. That is past a row of 16 cells, so the assertion stops the test instead of
            // letting the lookup run over.
            const std::size_t column = std::ranges::find(languages, naming.language) - languages.begin() + 1;
            ASSERT_LT(column, cells.size()) << naming.language;
            const std::string& text = cells[column];
            // The English is compared in lower case, so "The drill" at the start of a sentence
            // counts, and "gem" also finds "gems". The translation is searched as it is written,
            // capitals included.
            if (to_lower(cells[1]).find(naming.english) != std::string::npos) {
                EXPECT_NE(text.find(naming.name), std::string::npos)
                    << cells[0] << " in " << naming.language << ": " << text;
            }
            // Looked for in every row, even where the English does not mention the thing.
            for (const std::string& other : naming.others) {
                EXPECT_EQ(text.find(other), std::string::npos) << cells[0] << " in " << naming.language << ": " << text;
            }
        }
    }
}

}  // namespace
}  // namespace game
