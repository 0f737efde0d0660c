/*
 * Works out what a dive pays and keeps that result between runs as JSON text under one saved key.
 * Roll turns the finds into amounts and album pieces, Store writes them, Stored reads them back
 * and Forget drops the key after payment. Reading goes in stages: the shape of the JSON is
 * checked, then it is converted, then the values are tested against the album. A failure at one
 * stage gives no haul, so the caller must be ready to roll again.
 */
#include "game/panels/sea/DiveHaul.h"

#include <algorithm>

#include "engine/base/json.h"
#include "game/buildings/sea/BuildingSubmarine.h"
#include "game/data/features/CollectorDataManager.h"
#include "game/data/features/SubmarineDataManager.h"
#include "game/mining/rocks/Rocks.h"

namespace game {
namespace {

constexpr int seconds_a_gold_roll = 6;  // Ore is rolled for each second.
// Finds 1 and 2 bring amounts only; from 3 up a find may bring an album piece too.
constexpr int last_plain_find = 2;

const SavedText saved_haul("Building_Submarine_haul");

// As saved: the pieces are a list, which keeps their order.
struct SavedPieces {
    std::string name;  ///< The category.
    std::vector<int> places;
};
JSON_RECORD(SavedPieces, name, places)

struct SavedHaul {
    Amount num, coin, dim;
    std::vector<SavedPieces> lia;
};
JSON_RECORD(SavedHaul, num, coin, dim, lia)

bool IsPiece(const std::string& category, int place) {
    // A category the album does not know has no places, so a piece claimed for it fails.
    const CollectorDataManager::Places* places = CollectorDataManager::Instance().mLandIDGroups.find(category);
    return places && places->contains(place);
}

// A category's name, and the places of its pieces as whole numbers: read as numbers, 1.5 or true would be place 1.
bool IsStoredPieces(const Json& category) {
    if (!category.is_object()) return false;
    const Json* name = find_json_field(category, "name");
    const Json* places = find_json_field(category, "places");
    return name && name->is_string() && places && places->is_array() &&
           std::ranges::all_of(*places, [](const Json& place) { return place.is_number_integer(); });
}

// `Store` writes every key, and each amount as a whole number. A haul that lacks one, such as `{}`, is not one that
// was rolled, and reading it with the defaults would show and pay nothing.
bool IsStoredHaul(const Json& json) {
    if (!json.is_object()) return false;
    for (const char* amount : {"num", "coin", "dim"}) {
        const Json* field = find_json_field(json, amount);
        if (!field || !field->is_number_integer()) return false;
    }
    const Json* pieces = find_json_field(json, "lia");
    return pieces && pieces->is_array() && std::ranges::all_of(*pieces, IsStoredPieces);
}

// A std::exception from the parser or the conversion ends as none, so damaged text cannot throw
// into the caller.
std::optional<SavedHaul> Parse(const std::string& text) {
    try {
        const Json json = platform::parse_json(text);
        if (!IsStoredHaul(json)) return std::nullopt;
        return json.get<SavedHaul>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Takes a haul whole or not at all: one negative amount, one repeated category or one place that
// the album lacks rejects everything, so no partial haul is paid.
std::optional<DiveHaul> Read(const std::string& text) {
    const std::optional<SavedHaul> saved = Parse(text);
    if (!saved || saved->num < 0 || saved->coin < 0 || saved->dim < 0) return std::nullopt;
    DiveHaul haul{.num = saved->num, .coin = saved->coin, .dim = saved->dim, .lia = {}};
    for (const auto& [category, places] : saved->lia) {
        // The saved list can name a category twice, while the map holds each once.
        if (haul.lia.find(category)) return std::nullopt;
        for (const int place : places) {
            if (!IsPiece(category, place)) return std::nullopt;
        }
        haul.lia.add(category, places);
    }
    return haul;
}

}  // namespace

DiveHaul DiveHaul::Roll(const std::vector<int>& finds) {
    const SubmarineDataManager& table = SubmarineDataManager::Instance();
    const Amount chunk = Rocks::BaseChunkValue();
    const Amount duration = BuildingSubmarine::DiveSeconds();

    DiveHaul haul;
    for (const int find : finds) {
        haul.num += duration.scaled(table.矿石随机值(find)) * chunk;
        // A dive of 60 seconds counts as 10 rolls of gold against 60 of ore; each is scaled by the
        // find's own factor, then by the chunk value.
        haul.coin += (duration / seconds_a_gold_roll).scaled(table.金币随机值(find)) * chunk;
        haul.dim += Amount::from_float(table.宝石随机值(find));
    }
    for (const int find : finds) {
        if (find <= last_plain_find) continue;
        const std::string& category = table.当前物体数据(find).name;
        const int place = CollectorDataManager::Instance().返回获得的道具id(category);
        // The place is tested before the map is indexed, since indexing would leave an empty
        // category behind. Finds of one category gather in one entry, in the order of the finds.
        if (place > 0) haul.lia[category].push_back(place);
    }
    return haul;
}

void DiveHaul::Store() const {
    SavedHaul saved{.num = num, .coin = coin, .dim = dim, .lia = {}};
    for (const auto& [category, places] : lia) saved.lia.push_back({category, places});
    saved_haul.Set(to_json_text(saved));
}

std::optional<DiveHaul> DiveHaul::Stored() {
    if (!saved_haul.Exists()) return std::nullopt;
    const std::string text = saved_haul.Get();
    std::optional<DiveHaul> haul = Read(text);
    // Only text that exists but fails is logged; a missing key is the normal case and returns
    // quietly above.
    if (!haul) {
        log::warning("The saved \"{}\" cannot be read, so the dive's finds are rolled again: {}", saved_haul.Key(),
                     text);
    }
    return haul;
}

void DiveHaul::Forget() {
    saved_haul.Delete();
}

}  // namespace game
