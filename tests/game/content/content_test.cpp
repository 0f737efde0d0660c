// Everything that code or data can ask for by name exists.
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "engine/base/text.h"
#include "engine/scene/template.h"
#include "game/data/table/TableParser.h"
#include "game/world/map/MapLayout.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

/// The cells of one column, in a table and in all its cohort variants.
Names Column(const std::string& table, const std::string& column) {
    // The second line of a table holds the column names and the data begin on the third. For an
    // unknown column the index equals the number of names, which no row of that width reaches, so
    // the set stays empty and the check at the end fails.
    Names cells;
    for (const std::string& path : assets::list("Tables")) {
        // A plain prefix test would be too wide: "weapon_level_1" would also take in a table
        // called "weapon_level_10".
        if (path != "Tables/" + table && !path.starts_with("Tables/" + table + "_channel")) continue;
        const std::vector<std::string> lines = TableParser::Lines(assets::text(path));
        const std::vector<std::string> names = TableParser::ParseLine(lines.at(1));
        const auto index = std::ranges::find(names, column) - names.begin();
        for (std::size_t i = 2; i < lines.size(); ++i) {
            const std::vector<std::string> row = split(lines[i], '\t');  // An empty cell keeps its place.
            if (index < std::ssize(row)) cells.insert(row[index]);       // The last cells of a row may be left off.
        }
    }
    // Without this, a misspelt column would let the loops over its cells pass without checking
    // anything.
    EXPECT_FALSE(cells.empty()) << table;
    return cells;
}

// Read once and kept for the whole run. BeginsAKey relies on the set being sorted.
const Names& TextKeys() {
    static const Names keys = Column("Languages", "Key");
    return keys;
}

/// A key that ends in "_" or is followed by a number in the code stands for all that begin with it.
bool BeginsAKey(const std::string& start) {
    // Keys with a common start lie side by side in the sorted set, and lower_bound finds the first
    // that is not less than the start itself. If that one does not begin with it, none does.
    const auto next = TextKeys().lower_bound(start);
    return next != TextKeys().end() && next->starts_with(start);
}

/// The game's source files, by path.
std::map<std::string, std::string> Sources() {
    // The sources are expected beside the first content root. A missing folder throws, so the
    // tests cannot pass on an empty search.
    const fs::path root = fs::canonical(platform::files::content_roots().front()).parent_path() / "src/game";
    std::map<std::string, std::string> sources;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // The key is the bare file name, which the failures print. File names must therefore
        // differ between folders, or a later one would replace an earlier one. Headers are not
        // searched.
        if (entry.path().extension() == ".cpp") sources[entry.path().filename()] = *platform::files::read(entry.path());
    }
    return sources;
}

/// The first group of each match.
Names Matches(const std::string& text, const std::regex& pattern) {
    // The patterns must keep the wanted name in group 1 and write their other groups as (?:...).
    // Repeated names are checked once, because the result is a set.
    Names found;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
        found.insert((*match)[1]);
    return found;
}

// Goes depth first, the table before its parts, through list items and named entries alike. The
// visitor is passed on by reference, so it can gather results over the whole tree. A return inside
// it ends only that one visit.
template <class Visit>
void VisitTables(const Value& value, Visit&& visit) {
    if (!value.is_table()) return;
    visit(value);
    for (const Value& item : value.items()) VisitTables(item, visit);
    for (const auto& entry : value.entries()) VisitTables(entry.second, visit);
}

/// Every template and scene, the members of families included.
void CollectTemplates(const std::string& path, Names& found) {
    const Value value = assets::description(path);
    if (!value.is_table()) return;
    // An object, or whatever lies under scenes/, counts as a template. A table with neither a type
    // nor list items is a family, whose members are reached as path/name and may be families
    // again. Other typed tables are passed over.
    if (value.type() == "object" || path.starts_with("scenes/")) {
        found.insert(path);
    } else if (value.type().empty() && value.items().empty()) {
        for (const auto& entry : value.entries()) CollectTemplates(path + "/" + entry.first, found);
    }
}

Names Templates() {
    Names templates;
    for (const std::string& path : assets::list("")) {
        const bool describes = assets::source_name(path).ends_with(".lua") && !path.starts_with("kit/") &&
                               !path.starts_with("shipped/") && !path.starts_with("samples/");
        if (describes) CollectTemplates(path, templates);
    }
    return templates;
}

class Content : public GameTest {};

TEST_F(Content, EveryTemplateAndSceneBuildsAndItsLabelsHaveTexts) {
    const Names templates = Templates();
    // Guards against a listing that comes back almost empty, with which the loop would prove
    // nothing.
    EXPECT_GT(templates.size(), 100u);
    for (const std::string& path : templates) {
        const Value description = assets::description(path);
        // Caught inside the loop, so that one broken template is reported and the rest are still
        // tried.
        try {
            instantiate_dormant(description, path)->destroy_now();
        } catch (const ContentError& error) {
            ADD_FAILURE() << error.what();
        }
        VisitTables(description, [&](const Value& part) {
            // Labels without a key of their own are left out.
            if (!part.type().starts_with("LocalizationText") || !part["key"].is_text()) return;
            EXPECT_TRUE(TextKeys().contains(part["key"].text())) << path << " shows " << part["key"].text();
        });
    }
}

TEST_F(Content, WhatTheTablesNameExists) {
    // The prefix turns a cell into the name that is looked up. The column weapModel appears in
    // both lists, since each cell stands for a model under models/weapons/ and for a text key that
    // begins with "weapon_".
    const struct {
        const char *table, *column, *prefix;
    } resources[] = {{"model", "path", ""},
                     {"Mining", "mModel", ""},
                     {"battle", "levelName", "scenes/"},
                     {"weapon_level_1", "model", "models/weapons/"},
                     {"weapon_businessman", "weapModel", "models/weapons/"}},
      texts[] = {{"PropsToDrop", "name", ""},
                 {"PropsToDrop", "describs", ""},
                 {"armor_level_island", "name", ""},
                 {"collector", "txt", ""},
                 {"mysterious", "txt", ""},
                 {"pet", "skilltext", ""},
                 {"submarine", "lem", ""},
                 {"pet", "petname", ""},
                 {"world", "name", ""},
                 {"weapon_businessman", "weapModel", "weapon_"}};
    for (const auto& [table, column, prefix] : resources) {
        for (const std::string& cell : Column(table, column))
            EXPECT_TRUE(assets::exists(prefix + cell)) << table << ": " << cell;
    }
    for (const auto& [table, column, prefix] : texts) {
        // A text may be left empty, while an empty cell among the resources gets no such
        // exemption.
        for (const std::string& cell : Column(table, column))
            EXPECT_TRUE(cell.empty() || TextKeys().contains(prefix + cell)) << table << ": " << cell;
    }
}

TEST_F(Content, WhatTheCodeNamesExists) {
    // The comma or bracket after the literal shows that the key is complete. A key joined with +
    // fails this pattern and is caught by text_start, which only asks that some key begins so.
    const std::regex text(R"re((?:LanguagesManager::Name|UITips::I\(\)\.Show|OnGmew)\("(\w+)"[,)])re");
    const std::regex popup_text(R"re(OnGmew\("\w+", "(\w+)")re");
    const std::regex text_start(R"re(LanguagesManager::Name\("(\w+)" \+)re");
    const std::regex popup(R"re(\.popup = "(\w+)")re");
    // The path must end in a letter, digit or underscore and be followed by a comma, bracket or
    // semicolon, so paths put together at run time are not taken for whole ones.
    const std::regex resource(
        R"re([( ]"((?:UI|map|animator|trees|behavior|pictures|effects|models)/[\w/]*\w)"[,);])re");
    const std::regex sound(R"re((?:PlaySound\w*|MusicFade)\("([^"]+)")re");

    Names sounds;
    // Code names sounds without their folder. Without a slash, rfind gives npos, and adding 1
    // wraps round to 0, so the whole name is kept.
    for (const std::string& path : assets::list("Sounds")) sounds.insert(path.substr(path.rfind('/') + 1));
    for (const auto& [file, code] : Sources()) {
        SCOPED_TRACE(file);
        for (const std::string& key : Matches(code, text)) EXPECT_TRUE(TextKeys().contains(key)) << key;
        for (const std::string& key : Matches(code, popup_text)) EXPECT_TRUE(TextKeys().contains(key)) << key;
        for (const std::string& key : Matches(code, text_start)) EXPECT_TRUE(BeginsAKey(key)) << key;
        // A popup needs two texts, one under its key and one under the key with "_text" added.
        for (const std::string& key : Matches(code, popup))
            EXPECT_TRUE(TextKeys().contains(key) && TextKeys().contains(key + "_text")) << key;
        for (const std::string& path : Matches(code, resource)) EXPECT_TRUE(assets::exists(path)) << path;
        for (const std::string& name : Matches(code, sound)) EXPECT_TRUE(sounds.contains(name)) << name;
    }
}

// Setting a parameter that a controller lacks is ignored, so a misspelt one would never show in a log.
TEST_F(Content, EveryClipAndParameterThatTheCodeNamesIsInAController) {
    // Collects the names of all controllers in one set, both those inside templates and those in
    // animator. A call does not show which controller it reaches, so a name passes if any of them
    // has it.
    Names paths = Templates(), offered;
    for (const std::string& path : assets::list("animator")) paths.insert(path);
    for (const std::string& path : paths) {
        VisitTables(assets::description(path), [&](const Value& part) {
            // A table counts as a controller when it has states. Parameters are optional.
            if (!part["states"].is_table()) return;
            for (const auto& entry : part["states"].entries()) offered.insert(entry.first);
            if (!part["parameters"].is_table()) return;
            for (const auto& entry : part["parameters"].entries()) offered.insert(entry.first);
        });
    }
    const std::regex named(R"re(->(?:play|is_in|set_trigger|set_bool|set_float)\("([^"]+)"[,)])re");
    int checked = 0;
    for (const auto& [file, code] : Sources()) {
        for (const std::string& name : Matches(code, named)) {
            EXPECT_TRUE(offered.contains(name)) << file << " asks for " << name;
            ++checked;
        }
    }
    // If calls came to be written in a way that the pattern does not match, the loop would check
    // nothing and still pass. The count prevents that.
    EXPECT_GT(checked, 10);
}

TEST_F(Content, EveryControlThatAPanelLooksUpIsInItsTemplate) {
    const std::regex panel(R"re("(UI/[\w/]+)")re");
    // Covers Find and its longer forms, with or without a type in angle brackets, and BindButton.
    // The name has to be a literal.
    const std::regex control(R"re((?:(?:mono\(\)|_mono)->Find\w*(?:<\w+>)?|BindButton)\("([^"]+)"[,)])re");
    int checked = 0;
    for (const auto& [file, code] : Sources()) {
        Names offered;
        for (const std::string& path : Matches(code, panel)) {
            // Some matches are only the beginning of a path, so what does not exist is passed over
            // here.
            if (!assets::exists(path)) continue;
            VisitTables(assets::description(path), [&](const Value& part) {
                if (part.type() != "RTMono") return;
                // An RTMono groups its controls in tables, so the names lie one level further
                // down.
                for (const auto& table : part.entries()) {
                    for (const auto& entry : table.second.entries()) offered.insert(entry.first);
                }
            });
        }
        // A file that names no existing panel gives nothing to compare with.
        if (offered.empty()) continue;
        for (const std::string& name : Matches(code, control)) {
            EXPECT_TRUE(offered.contains(name)) << file << " looks for " << name;
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

// Saved keys are joined without separators, so "1_1" + "0" + "2" must not also be "1_10" + "2".
TEST_F(Content, LayoutsPlaceOnlyTemplatesThatExistAndNoTwoShareASavedKey) {
    for (const char* cohort : {"", "_channel"}) {
        // Starts anew for each cohort, so the same key may occur in both variants but not twice
        // within one, whichever worlds it comes from.
        std::map<std::string, std::string> owners;
        for (const std::string& world : Column("world", "id")) {
            const std::string folder = "MapJson" + world + cohort;
            EXPECT_TRUE(assets::exists("scenes/Demo" + world + cohort) &&
                        assets::exists("scenes/StoneMiner" + world + cohort));
            // The x of the header is the number of columns. An unreadable header or column throws
            // and ends the test.
            for (int column = 0; column < ReadMapHeader(folder).value().数组个数.x; ++column) {
                const MapPointContainer tiles = ReadMapColumn(folder, column).value();
                for (const TileRecord& tile : tiles.mapPointDatas) {
                    // All three kinds of things on a tile need a template or an empty path, but
                    // only those in objData get a key below.
                    std::vector<ObjTransformData> things = tile.otherObjData;
                    things.insert(things.end(), tile.objData.begin(), tile.objData.end());
                    things.push_back(tile.roadData);
                    for (const auto& thing : things)
                        EXPECT_TRUE(thing.resPath.empty() || assets::exists("map/" + thing.resPath)) << thing.resPath;
                    for (std::size_t i = 0; i < tile.objData.size(); ++i) {
                        // The key holds the tile, the position within objData and, except for
                        // world 1, the world. Clashes can arise within one world too: tile "1_1"
                        // with index 13 and tile "1_11" with index 3 both give "1_113".
                        const std::string key = fmt::format("{}{}{}", tile.MapNumber, i, world == "1" ? "" : world);
                        // On a clash, emplace keeps the first entry, so the message can name both
                        // folders.
                        const auto [owner, is_new] = owners.emplace(key, folder);
                        EXPECT_TRUE(is_new) << key << " is used in " << owner->second << " and in " << folder;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace game
