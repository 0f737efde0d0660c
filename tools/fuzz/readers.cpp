/*
 * Feeds arbitrary bytes to the game's own parsers and supplies sound starting inputs for each of
 * them. A table near the end pairs a seed function with a read function under a name; a read
 * returns false for input that was refused and lets an exception out when a promise is broken.
 * Inputs that stand for several files travel as one string, joined by the seeds and split again by
 * the reads. The reads work on shared state, namely singletons, replaced asset texts and the data
 * folder, so open_app has to run first and one input can leave traces for the next.
 */
#include "readers.h"

#include <zip.h>

#include "app/app.h"
#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/base/text.h"
#include "game/core/Const.h"
#include "game/core/resources/ResmgrNative.h"
#include "game/core/resources/TextAssetManager.h"
#include "game/core/resources/versions/RemoteVersion.h"
#include "game/core/resources/versions/VersionLists.h"
#include "game/data/table/TableManager.h"
#include "game/services/ads/Taichi.h"
#include "game/services/device/DailyPush.h"
#include "game/ui/text/LanguagesManager.h"
#include "game/world/map/MapLayout.h"
#include "platform/http.h"
#include "platform/services/stand_ins.h"

namespace fuzz {
namespace {

using namespace game;
namespace files = platform::files;
using Texts = std::vector<std::string>;

app::App* running_app = nullptr;

// Throws std::logic_error, which the handlers for std::runtime_error and std::invalid_argument
// further down do not catch: invalid_argument derives from logic_error, not the other way round. A
// broken promise therefore leaves the reader and is not mistaken for refused input.
void expect(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(fmt::format("broken promise: {}", promise));
}

/// An input that stands for several files has form feeds between them.
Texts parts_of(std::string_view input, std::size_t count) {
    Texts parts = split(input, '\f');
    // Gives exactly count parts, so callers may index without checking. With a count of 2, "a"
    // becomes "a" and an empty text, while a third part is dropped.
    parts.resize(count);
    return parts;
}

std::string joined(const Texts& parts) {
    return join(parts, "\f");
}

std::string shipped_file(std::string_view name) {
    return files::read(files::shipped_folder() / name).value();
}

/// Small seeds mutate better than whole files.
std::string first_lines(std::string_view text, std::size_t count) {
    Texts lines = split_nonempty(text, '\n');
    // The minimum matters for short texts, which resize would otherwise pad with empty lines.
    lines.resize(std::min(count, lines.size()));
    return join(lines, "\n");
}

// Tables: the table's name, then its text. Its real manager reads it.

Texts table_seeds() {
    Texts seeds;
    for (const std::string& name : ITableManager::Tables())
        seeds.push_back(joined({name, first_lines(assets::text("Tables/" + name), 40)}));
    return seeds;
}

bool read_table(std::string_view input) {
    static const Texts tables = ITableManager::Tables();
    const Texts parts = parts_of(input, 2);
    // Only a known table name goes further, so mutated names never reach the asset paths.
    if (std::ranges::count(tables, parts[0]) == 0) return false;

    const std::string path = "Tables/" + parts[0];
    // Read before the first replacement, because afterwards the same path gives the fuzzed text.
    const std::string shipped = assets::text(path);
    // Swaps the text first and unloads second, so that nothing fetched between the two steps can
    // keep the old text loaded.
    const auto replace = [&](const std::string& text) {
        assets::replace_text(path, text);
        TextAssetManager::Instance().UnloadAll();
    };
    bool accepted = true;
    replace(parts[1]);
    try {
        ITableManager::Load(parts[0]);
    } catch (const TableError&) {
        accepted = false;
    }
    // Runs after a TableError as well as after success, so that the next input starts from the
    // shipped text. The table itself is not loaded again here.
    replace(shipped);
    return accepted;
}

// Languages: the language, then the table.

Texts language_seeds() {
    const Texts lines = TableParser::Lines(assets::text("Tables/Languages"));
    Texts rows(lines.begin(), lines.begin() + 4);
    const auto has_placeholder = [](const std::string& line) { return line.find("{0}") != line.npos; };
    // Adds a row with a placeholder, so that mutations also reach the formatting of arguments. The
    // table must contain such a row, since the result of the search is used unchecked.
    rows.push_back(*std::ranges::find_if(lines, has_placeholder));
    const std::string table = join(rows, "\n");
    return {joined({"English", table}), joined({"Arabic", table}), joined({"Thai", table})};
}

bool read_languages(std::string_view input) {
    const Texts parts = parts_of(input, 2);
    assets::replace_text("Tables/Fuzzed", parts[1]);
    LanguagesManager::Instance().Initialize("Fuzzed", parts[0]);
    // The keys are taken from the fuzzed table itself, so lookups can hit its rows. A line without
    // a tab is used whole, because find then returns npos and substr runs to the end.
    for (const std::string& line : TableParser::Lines(parts[1])) {
        try {
            LanguagesManager::Name(line.substr(0, line.find('\t')), 1234, -0.995f, "text");
        } catch (const TextError&) {
            // A text with a bad placeholder fails its own label, and nothing else.
        }
    }
    return !LanguagesManager::Instance().supportedList.empty();
}

// Version lists: the cached index and list, then the server's index and list. They are merged as at start-up.

Texts version_seeds() {
    const std::string index = shipped_file(Const::FILE_VERSION());
    const std::string list = shipped_file(GroupList::FileName(Const::RES_GROUP()));
    const std::string hash = ListHash("ore");
    const std::string newer_index = fmt::format("Ver:2\n{}|{}|2\n", Const::RES_GROUP(), hash);
    const std::string cached = fmt::format("Ver:1|FileCount:2\ntables/ore.txt|{0}|3|2\nsong|{0}|3|19\n", hash);
    const std::string published = fmt::format("Ver:2|FileCount:2\r\ntables/ore.txt|{0}|4\r\nnew/song@{0}@3\r\n", hash);
    // The first seed merges the shipped files with themselves. The second is small but makes the
    // merge work: the ore entry goes from 3 to 4 in its third field, "song" is gone from the
    // published list and "new/song" is added, with the other separator and line ending mixed in.
    return {joined({index, list, index, list}), joined({index, cached, newer_index, published})};
}

bool read_versions(std::string_view input) {
    const Texts parts = parts_of(input, 4);
    const std::string group = Const::RES_GROUP();
    ResmgrNative& resources = ResmgrNative::Instance();
    resources.SaveToCache("vercache.ver.txt", parts[0]);
    resources.SaveToCache(GroupList::FileName(group), parts[1]);

    bool ready = false;
    // The callback sets ready whatever the ResError says: the promise is that start-up comes to an
    // end, not that it succeeds. The cached files must be saved before this call.
    resources.BeginInit(
        "", [&](const ResError&) { ready = true; }, {group}, 1, false);
    for (int frame = 0; frame < 100 && !ready; ++frame) {
        platform::http::poll(0);
        resources.Update();
    }
    expect(ready, "no cached list stops the start-up");

    RemoteVersion remote;
    // Both server texts are parsed in full before the merge, so a refused one leaves verLocal
    // unmerged. Only these two parts can make the input count as refused.
    try {
        remote.ReadVerAll(parts[2]);
        remote.groups[group].Read(parts[3]);
    } catch (const TextError&) {
        return false;
    }
    resources.verLocal->MergeRemote(remote);

    const auto& merged = resources.verLocal->groups.at(group).listfiles;
    for (const auto& [name, entry] : merged) expect(files::is_safe_name(name), "no name leaves the cache folder");
    VerInfo saved;
    saved.ReadLocal(resources.cacheurl / GroupList::FileName(group));
    // Compares the number of entries only, which is enough to notice names that are lost or run
    // together on the way through the file.
    expect(saved.listfiles.size() == merged.size(), "the saved list can be read back");
    return true;
}

// Maps: the header, then one column.

Texts map_seeds() {
    const std::string header = assets::text("MapJson1/mapArray");
    Texts columns;
    for (int column = 0; column < ReadMapHeader("MapJson1")->数组个数.x; ++column) {
        std::string text = assets::text(fmt::format("MapJson1/mapData{}", column));
        if (text.find("resPath") != text.npos) columns.push_back(std::move(text));
    }
    // Picks the two smallest columns that mention resPath. The stable sort keeps columns of equal
    // size in map order, so the seeds do not vary, and at() throws if fewer than two were found.
    std::ranges::stable_sort(columns, {}, [](const std::string& text) { return text.size(); });
    return {joined({header, columns.at(0)}), joined({header, columns.at(1)})};
}

bool read_map(std::string_view input) {
    const Texts parts = parts_of(input, 2);
    assets::replace_text("Fuzzed/mapArray", parts[0]);
    assets::replace_text("Fuzzed/mapData0", parts[1]);
    const auto header = ReadMapHeader("Fuzzed");
    if (header) {
        const Int2 count = header->数组个数;
        // The product is taken in 64 bits because a damaged header can hold large counts: 50,000
        // by 50,000 is 2.5 billion, which does not fit in 32 bits.
        expect(count.x > 0 && count.y > 0 && std::int64_t{count.x} * count.y < 100'000, "the grid can be built");
    }
    // The column is read first on purpose of coverage: with the operands swapped, a refused header
    // would skip the column parser.
    return ReadMapColumn("Fuzzed", 0) && header;
}

// Revenue thresholds.

Texts threshold_seeds() {
    return {assets::text("LocalData/Taichi")};
}

bool read_thresholds(std::string_view input) try {
    for (const auto& [country, list] : Taichi::ToDouble(std::string(input)))
        expect(list.size() >= 5, "each country has five thresholds");
    return true;
} catch (const std::invalid_argument&) {
    return false;
}

// Notifications: the configuration, then the schedule that an earlier run left.

constexpr char schedule_file[] = "notifications.json";

bool read_notifications(std::string_view input) {
    const Texts parts = parts_of(input, 2);
    // Both files have to be in place before DailyPush is created and the frames run.
    files::write(files::data_folder() / "_assets/pushconfig.txt", parts[0]);
    files::write(files::data_folder() / schedule_file, parts[1]);

    const Ref<Object> holder = Object::create("Push");
    const Ref<DailyPush> push = holder->add<DailyPush>();
    DailyPush::ClearNotifications();  // Called from here, a failure is not caught by the engine.
    for (int frame = 0; frame < 3; ++frame) running_app->step();
    push->DailyRewardPush();
    holder->destroy();
    running_app->step();
    return platform::services::stand_ins::pending_notifications().size() >= 2;
}

Texts notification_seeds() {
    const std::string config = shipped_file("pushconfig.txt");
    // Run with the configuration alone, so the schedule part is empty. This leaves a real schedule
    // file behind, which the second seed then picks up.
    read_notifications(config);
    return {config, joined({config, files::read(files::data_folder() / schedule_file).value()})};
}

// Bundles.

std::string zip_of(const Texts& names, zip_int32_t method) {
    const files::Path file = files::data_folder() / "seed.zip";
    // Both bundle seeds go through the same file, so truncation is needed to drop the entries of
    // the one before.
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const std::string& name : names) {
        zip_source_t* source = zip_source_file(archive, (files::shipped_folder() / name).c_str(), 0, -1);
        const zip_int64_t index = zip_file_add(archive, ("assets/" + name).c_str(), source, 0);
        zip_set_file_compression(archive, index, method, 0);
        zip_file_set_dostime(archive, index, 0, 0, 0);  // The same bytes in every checkout.
    }
    // libzip reads the sources and writes the archive only when it is closed, so this is where a
    // missing shipped file shows up.
    expect(zip_close(archive) == 0, "the seed is written");
    return files::read(file).value();
}

Texts bundle_seeds() {
    // One archive is deflated and one is stored, so mutations start from both ways of packing an
    // entry.
    return {zip_of({"pushconfig.txt", "hotfix.lua"}, ZIP_CM_DEFLATE), zip_of({"pushconfig.txt"}, ZIP_CM_STORE)};
}

bool read_bundle(std::string_view input) try {
    const auto bundle = Bundle::from_memory(input);
    // A std::runtime_error from opening or loading counts as refusal, but a listed name that
    // yields nothing breaks the promise.
    for (const std::string& name : bundle->names()) expect(!!bundle->load(name), "each listed asset loads");
    return true;
} catch (const std::runtime_error&) {
    return false;
}

constexpr Reader all_readers[] = {
    {"table", table_seeds, read_table},
    {"language", language_seeds, read_languages},
    {"versions", version_seeds, read_versions},
    {"map", map_seeds, read_map},
    {"thresholds", threshold_seeds, read_thresholds},
    {"notifications", notification_seeds, read_notifications},
    {"bundle", bundle_seeds, read_bundle},
};

}  // namespace

std::span<const Reader> readers() {
    return all_readers;
}

const Reader& reader_named(std::string_view name) {
    for (const Reader& reader : all_readers) {
        if (reader.name == name) return reader;
    }
    throw std::invalid_argument(fmt::format("there is no reader \"{}\"", name));
}

void open_app() {
    // Static, because the app is never closed and goes on using this path until the process ends.
    static const files::TemporaryFolder folder;
    // One step above the highest level that matters here, so that even errors, which damaged input
    // causes constantly, stay off the terminal.
    constexpr log::Level above_errors{static_cast<int>(log::Level::error) + 1};
    log::set_terminal_level(above_errors);
    running_app = new app::App(folder.path(), app::Simulation{});  // Never closed: a fuzzer may exit at any point.
    ITableManager::LoadAll();  // Managers that ask one another must have met the sound tables first.
}

}  // namespace fuzz
