/*
 * Groups the album's pieces by category and by page, and keeps the player's own pieces as saved
 * records. A find goes through 获得宝藏碎片 to OnAddCollector, which creates or advances the record and
 * then stores the whole list. Whether a reward was claimed is kept apart from that list, in a flag
 * for each piece.
 */
#include "game/data/features/CollectorDataManager.h"

#include <algorithm>
#include <array>

#include "engine/base/json.h"
#include "game/core/util/RandomHelper.h"
#include "game/data/features/SavedList.h"
#include "game/data/table/Weights.h"
#include "game/services/analytics/AnalyticDataHelper.h"

namespace game {

REGISTER_TABLE(CollectorDataManager);

JSON_RECORD(Collector, name, id, 解锁)

namespace {

const SavedText owned_pieces("BuildingCollector");

SavedFlag Claimed(const Collector& piece) {
    // The key joins name and id, so a record must keep both unchanged for its flag to be found
    // again.
    return SavedFlag(fmt::format("{}_解锁_{}", piece.name, piece.id));
}

/// How analytics names a category and its pieces.
struct ReportedCategory {
    std::string_view name, type;
    // In order of place: the piece at place 1 is reported as items[0].
    std::array<std::string_view, 3> items;
};

constexpr std::array<ReportedCategory, 3> reported_categories{{
    {"沉船", "3:", {"necklace", "painting", "ticket"}},
    {"文明", "4:", {"gem", "poseidon", "stele"}},
    {"王国", "5:", {"hat", "burge", "paper"}},
}};

}  // namespace

bool Collector::是否已经获得奖励() const {
    return Claimed(*this).Get();
}

void Collector::Set是否已经获得奖励(bool claimed) const {
    Claimed(*this).Set(claimed);
}

CollectorDataManager::CollectorDataManager() {
    for (const CollectorData& row : mItemArray) {
        mLandIDGroups[row.Their].add(row.place, row);
        mTabId[row.tabid].add(row.place, row);
    }
    // Assigns by name, so if a name occurs twice in the save, the later entry wins.
    for (const Collector& piece : LoadList(owned_pieces, try_from_json_text<Collector>)) mCollector[piece.name] = piece;
}

int CollectorDataManager::返回获得的道具id(const std::string& name) const {
    const Places* category = mLandIDGroups.find(name);
    // 0 can stand for no place because places count from 1.
    if (!category) return 0;
    Weights odds;
    for (const auto& [place, row] : *category) odds.add(place, row->probability);
    return RandomHelper::GetRanId(odds);
}

bool CollectorDataManager::是否获得过此物体(const std::string& name, int id) const {
    const Collector* piece = mCollector.find(mLandIDGroups.at(name)[id].name);
    // Having a record is not enough: one in the listed state, 0, does not count as found.
    return piece && piece->解锁 > Collector::listed;
}

int CollectorDataManager::砖石(const std::string& name, int id) const {
    return mLandIDGroups.at(name)[id].gem;
}

void CollectorDataManager::获得宝藏碎片(const std::string& name, int id) {
    OnAddCollector(mLandIDGroups.at(name)[id].name, id, Collector::found);
}

void CollectorDataManager::OnAddCollector(const std::string& name, int _id, int 解锁1) {
    Collector* piece = mCollector.find(name);
    if (!piece) {
        mCollector.add(name, {name, _id, 解锁1});
    } else if (piece->解锁 < Collector::seen) {
        piece->解锁 = 解锁1;
    }
    OnStorage();
}

void CollectorDataManager::保存是否获得奖励(const std::string& name) {
    if (const Collector* piece = mCollector.find(name)) piece->Set是否已经获得奖励(true);
    OnStorage();
}

bool CollectorDataManager::循环数据() const {
    return std::ranges::any_of(mCollector, [](const auto& piece) { return piece.second.解锁 == Collector::found; });
}

void CollectorDataManager::发送打点() const {
    std::string types, counts, items;
    for (const auto& [category, places] : mLandIDGroups) {
        const auto reported = std::ranges::find(reported_categories, category, &ReportedCategory::name);
        const bool is_known = reported != reported_categories.end();
        if (is_known) types += reported->type;
        if (places.size() < 2) continue;

        int found = 0;
        // Places must run from 1 without gaps, since each is looked up by number. With places 1
        // and 3 of 沉船 found, counts gains "2;" and items gains "necklace;ticket;".
        for (int place = 1; place <= places.size(); ++place) {
            if (!是否获得过此物体(category, place)) continue;
            ++found;
            if (is_known && place <= std::ssize(reported->items))
                items += fmt::format("{};", reported->items[place - 1]);
        }
        counts += fmt::format("{};", found);
    }
    AnalyticDataHelper::Setcollection_progress(types, counts, items);
}

void CollectorDataManager::OnStorage() const {
    StoreList(owned_pieces, mCollector.values(), to_json_text<Collector>);
}

}  // namespace game
