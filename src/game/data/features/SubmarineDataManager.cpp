/*
 * Draws what a dive brings up and what each find pays in gold, ore and gems. Loading parses the
 * roll columns of each row and fills two weight tables, one for all finds and one for the rare
 * ones. A dive first rolls three sweep counts, then draws that many finds by weight, and may
 * redraw one of them to get a second rare find. The list of finds and the flag that says they are
 * waiting are saved separately, so storing the list does not set the flag.
 */
#include "game/data/features/SubmarineDataManager.h"

#include <algorithm>

#include "game/core/util/RandomHelper.h"
#include "game/data/World.h"
#include "game/data/features/SavedList.h"
#include "game/ui/text/LanguagesManager.h"
#include "platform/random.h"

namespace game {

REGISTER_TABLE(SubmarineDataManager);

namespace {

constexpr int common_find = 1;

const SavedText pending_finds("Building_Submarine");

// Built anew at each call, because the key depends on the world that is current then.
SavedFlag FindsWaiting() {
    return SavedFlag(World::Suffixed("Sh_Submarine"));
}

bool IsRare(int find) {
    return find > common_find;
}

// The chance is written as a fraction and kept as a whole percent: "0.25;10,20" gives 25, 10 and
// 20. An empty cell is valid and means that the find has no such roll.
std::optional<SubmarineRoll> ParseRoll(const std::string& cell) {
    if (cell.empty()) return std::nullopt;
    const std::vector<std::string> parts = split(cell, ';');
    // Taking the last part lets a cell without a semicolon, such as "0.25", get as far as the size
    // check, which rejects it.
    const std::vector<std::string> range = split(parts.back(), ',');
    if (parts.size() != 2 || range.size() != 2)
        throw TableError(fmt::format("\"{}\" is not a chance and a range", cell));
    return SubmarineRoll{to_int(parse_float(parts[0]) * 100), parse_float(range[0]), parse_float(range[1])};
}

// The draw is at least 1, so a chance of 0 never pays. At 25 percent a draw of 25 still pays,
// while 26 gives 0.
float Roll(const std::optional<SubmarineRoll>& roll) {
    if (!roll || roll->percent < platform::random::range(1, 100)) return 0;
    return platform::random::range(roll->least, roll->most);
}

}  // namespace

void SubmarineData::Derive() {
    RockRateDict = ParseRoll(RockRate);
    GoldDict = ParseRoll(Gold);
    GemDict = ParseRoll(gem);
}

SubmarineDataManager::SubmarineDataManager() {
    for (const SubmarineData& row : mItemArray) {
        weightDict.add(row.id, row.probability);
        if (IsRare(row.id)) weightDict1.add(row.id, row.probability);
    }
    // StoredFinds checks ids against mGroups, which its member initializer has filled before this
    // body runs.
    mCollector = StoredFinds();
}

int SubmarineDataManager::随机出现探索点() {
    int total = 0;
    for (int& sweep : 探索目标数量) {
        sweep = platform::random::range(1, 3);
        total += sweep;
    }
    return total;
}

std::vector<int> SubmarineDataManager::探索点出来数量() {
    const int count = 随机出现探索点();
    std::vector<int> finds(count);
    for (int& find : finds) find = Num_Rand();

    // A big scan never has just one rare find, so that there is a choice to make.
    constexpr int big_scan = 4;
    if (count >= big_scan && std::ranges::count_if(finds, IsRare) == 1) {
        // Sweeps of 1, 1 and 2 give four finds. If these are 1, 3, 1, 1, the lone rare one is at
        // index 1, so a different index is picked and redrawn from the rare weights.
        const int second = xunhuan(count, static_cast<int>(std::ranges::find_if(finds, IsRare) - finds.begin()));
        finds[second] = 必出稀有();
    }
    return finds;
}

int SubmarineDataManager::Num_Rand() const {
    return RandomHelper::GetRanId(weightDict);
}

int SubmarineDataManager::必出稀有() const {
    return RandomHelper::GetRanId(weightDict1);
}

int SubmarineDataManager::xunhuan(int count, int 临时参数) {
    // A single slot leaves no other choice, so the answer is 0 even when that is the value to
    // avoid.
    if (count <= 1) return 0;
    int drawn = 临时参数;
    while (drawn == 临时参数) drawn = platform::random::range(0, count);
    return drawn;
}

int SubmarineDataManager::收藏家(const std::string& name) const {
    const SubmarineData* row = FindByName(name);
    return row ? row->award : 0;
}

std::string SubmarineDataManager::当前标题(const std::string& name) const {
    const SubmarineData* row = FindByName(name);
    return row ? LanguagesManager::Name(row->lem) : "";
}

// Each call rolls afresh, so a caller that needs the same amount twice must keep the result. An id
// without a row throws.
float SubmarineDataManager::金币随机值(int id) const {
    return Roll(mGroups[id].GoldDict);
}

float SubmarineDataManager::矿石随机值(int id) const {
    return Roll(mGroups[id].RockRateDict);
}

float SubmarineDataManager::宝石随机值(int id) const {
    return Roll(mGroups[id].GemDict);
}

void SubmarineDataManager::OnStorage(const std::vector<int>& mCollectors) {
    StoreList(pending_finds, mCollectors, [](int find) { return std::to_string(find); });
}

std::vector<int> SubmarineDataManager::StoredFinds() const {
    // An entry that is no number, or whose id has no row, yields nothing, since a later lookup in
    // mGroups would throw on it.
    return LoadList(pending_finds, [this](const std::string& text) {
        const std::optional<int> find = try_parse_int(text);
        return find && mGroups.contains(*find) ? find : std::nullopt;
    });
}

bool SubmarineDataManager::是否已使用() {
    return FindsWaiting().Get();
}

void SubmarineDataManager::Set是否已使用(bool waiting) {
    FindsWaiting().Set(waiting);
}

// Searches in table order, so where several rows share a category the first one supplies the award
// and the title.
const SubmarineData* SubmarineDataManager::FindByName(const std::string& name) const {
    const auto row = std::ranges::find(mItemArray, name, &SubmarineData::name);
    return row == mItemArray.end() ? nullptr : &*row;
}

}  // namespace game
