/*
 * Assigns an install to a named cohort by a weighted random draw and keeps the choice in saved
 * text. GetChannel is the entry point: it draws when nothing is saved, and otherwise considers a
 * new draw only if the row shares differ from those saved earlier. The saved app version then
 * decides between a fresh draw and one that spares existing users. Redirect uses the result to
 * swap a table name for the cohort's variant.
 */
#include "game/data/ChannelDataManager.h"

#include "engine/base/text.h"
#include "game/data/DataManager.h"
#include "platform/device.h"
#include "platform/random.h"

namespace game {

REGISTER_TABLE(ChannelDataManager);

namespace {

constexpr char ChannelTag[] = "[NewChannel] ";

const SavedText saved_cohort("OtherChannel");
const SavedText saved_split("ChannelString");
const SavedText version_of_last_draw("CurrentApplicationVersion");

float Roll() {
    const float roll = platform::random::value();
    log::info("{}随机值：{}", ChannelTag, float_text(roll));
    return roll;
}

void LogCohort(const std::string& channel) {
    log::info("[Channel Name]{}", channel);
}

}  // namespace

void ChannelData::Derive() {
    if (table.empty()) return;
    for (const std::string& entry : split(table, ',')) {
        const std::vector<std::string> names = split(entry, ';');
        if (names.size() < 2) throw TableError(fmt::format("\"{}\" names no variant", entry));
        // If a base is listed twice, emplace keeps the first pair. The entry "Shop;ShopB" maps
        // Shop to ShopB.
        map.emplace(names[0], names[1]);
    }
}

ChannelDataManager::ChannelDataManager() {
    for (const ChannelData& row : mItemArray) mNameGroups.add(row.Name, row);
}

std::string ChannelDataManager::GetChannel() {
    std::string channel = saved_cohort.Get();
    if (channel.empty()) {
        channel = DistributeChannel();
        LogCohort(channel);
        log::info("{}{},没有渠道，说明是新用户安装", ChannelTag, channel);
        RefreshCurrentVersion();
        return channel;
    }
    if (!CheckChangeChannel()) return channel;

    // The version is saved only after a fresh draw. An app update that leaves the shares alone
    // therefore keeps the old one, and a later share change still counts as an upgrade.
    if (CheckSameVersion()) {
        channel = DistributeChannelAgain(channel);
        log::info("{}{},版本相同，说明是修改渠道", ChannelTag, channel);
    } else {
        channel = DistributeChannel();
        log::info("{}{},版本不同，说明是老用户升级", ChannelTag, channel);
        RefreshCurrentVersion();
    }
    LogCohort(channel);
    return channel;
}

const ChannelData* ChannelDataManager::GetChannelData(const std::string& channel) {
    const std::string name = channel.empty() ? GetChannel() : channel;
    const ChannelData* row = mNameGroups.find(name);
    if (!row) log::error("GetChannelData channel :{}", name);
    return row;
}

std::string ChannelDataManager::Redirect(const std::string& base) {
    const ChannelData* cohort = GetChannelData("");
    return cohort && cohort->map.contains(base) ? cohort->map.at(base) : base;
}

void ChannelDataManager::SetChannel(const std::string& channel) {
    saved_cohort.Set(channel);
}

const ChannelData* ChannelDataManager::RowAt(float roll, float ChannelData::*share) const {
    float sum = 0;
    for (const ChannelData& row : mItemArray) {
        // With shares 0.5, 0.3 and 0.2, a roll of 0.6 passes the first row and stops at the
        // second, where the sum is 0.8.
        sum += row.*share;
        log::info("{}渠道名：{}比例：{}", ChannelTag, row.Name, float_text(row.*share));
        if (roll <= sum) return &row;
    }
    return nullptr;
}

void ChannelDataManager::ShowText() const {
    for (const ChannelData& row : mItemArray) {
        log::info("{}, {}, {}", row.Name, float_text(row.Percent), float_text(row.PercentOldUser));
    }
}

std::string ChannelDataManager::DistributeChannel() {
    const ChannelData* drawn = RowAt(Roll(), &ChannelData::Percent);
    // When the shares add up to less than the roll, the first row is taken, so the table must not
    // be empty.
    const std::string& channel = (drawn ? *drawn : mItemArray.front()).Name;
    SetChannel(channel);
    CheckChangeChannel();  // Records the split that this draw was made from.
    LogCohort(channel);
    return channel;
}

std::string ChannelDataManager::DistributeChannelAgain(const std::string& channel) {
    const float roll = Roll();
    // A cohort that still has an existing-user share keeps its members; those of a removed or
    // zero-share cohort go on to the draw.
    if (const ChannelData* current = mNameGroups.find(channel); current && current->PercentOldUser > 0) return channel;

    const ChannelData* drawn = RowAt(roll, &ChannelData::PercentOldUser);
    const std::string& result = drawn ? drawn->Name : channel;
    SetChannel(result);
    LogCohort(result);
    return result;
}

bool ChannelDataManager::CheckChangeChannel() {
    // The split is compared and saved on the first call of a run. Later calls answer false, so
    // GetChannel then returns the saved cohort.
    if (std::exchange(m_isCheckChangeChannel, true)) return false;
    std::string shares;
    // PercentOldUser is left out, so changing it alone leads to no draw.
    for (const ChannelData& row : mItemArray) shares += row.Name + float_text(row.Percent);
    const bool changed = shares != saved_split.Get();
    saved_split.Set(shares);
    return changed;
}

bool ChannelDataManager::CheckSameVersion() {
    return version_of_last_draw.Get() == platform::device::app_version();
}

void ChannelDataManager::RefreshCurrentVersion() {
    version_of_last_draw.Set(platform::device::app_version());
}

}  // namespace game
