/*
 * Parses table cells and versions, times unlocks from the first opening, and measures positions in
 * the scene. The opening moment lives in the preferences as seconds since 2020:
 * SetTimeWhenFirstOpen must have saved it before GetTimeByFirstOpen, and through it CheckUnlock,
 * can give a meaningful age.
 */
#include "game/core/util/Utils.h"

#include "engine/base/text.h"
#include "platform/prefs.h"

namespace game {
namespace {

namespace prefs = platform::prefs;

constexpr int lock_none = 1, lock_by_time = 6;

/// Whole seconds of local time. Counting from 2020 keeps a saved float good to about 16 seconds.
double SecondsSince2020() {
    return std::trunc(DateTime::Now() - DateTime::From({.year = 2020}));
}

// Needs at least three parts, which the caller checks; further parts are ignored.
std::array<int, 3> ParseVersion(const std::vector<std::string>& parts) {
    return {parse_int(parts[0]), parse_int(parts[1]), parse_int(parts[2])};
}

}  // namespace

bool Utils::IsNumber(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == s.npos;
}

Vec3 Utils::GetTableVector3(std::string_view str) {
    const auto parts = split(str, ',');
    if (parts.size() < 3) throw TextError(fmt::format("\"{}\" is not three numbers", str));
    return {parse_float(parts[0]), parse_float(parts[1]), parse_float(parts[2])};
}

std::vector<Vec3> Utils::GetTableVector3s(std::string_view str) {
    std::vector<Vec3> vectors;
    // One bad group throws and discards the whole list.
    for (const std::string& group : split(str, ';')) vectors.push_back(GetTableVector3(group));
    return vectors;
}

float Utils::GetTimeByFirstOpen(std::string_view firstOpenSystemTime) {
    return static_cast<float>(SecondsSince2020() - prefs::get_float(firstOpenSystemTime));
}

void Utils::SetTimeWhenFirstOpen(std::string_view firstOpenSystemTime) {
    const float saved = prefs::get_float(firstOpenSystemTime);
    // A saved 0 is taken as "not saved yet". A saved moment later than now means the clock was set
    // back, which would otherwise give a negative age.
    if (saved == 0 || SecondsSince2020() < saved) ForceSetTimeFirstOpen(firstOpenSystemTime);
}

void Utils::ForceSetTimeFirstOpen(std::string_view firstOpenSystemTime) {
    prefs::set_float(firstOpenSystemTime, static_cast<float>(SecondsSince2020()));
}

bool Utils::CheckUnlock(std::string_view prefName, int Id, int lockType, int lockNum,
                        std::string_view firstOpenSystemTime) {
    // A saved 1 opens the item whatever its lock type, so this is checked before the time.
    if (lockType == lock_none || prefs::get_int(fmt::format("{}{}", prefName, Id)) == 1) return true;
    return lockType == lock_by_time && GetTimeByFirstOpen(firstOpenSystemTime) >= static_cast<float>(lockNum);
}

std::vector<Utils::DisStuct> Utils::GetDisTarget(const std::vector<Ref<Object>>& list, const Ref<Object>& selfObj) {
    std::vector<DisStuct> targets;
    for (const auto& target : list) targets.push_back({distance(target->position(), selfObj->position()), target});
    // Stable, so targets at equal distance keep their order in `list`.
    std::ranges::stable_sort(targets, {}, &DisStuct::distance);
    return targets;
}

bool Utils::FanshapedCheck(const Ref<Object>& self, const Ref<Object>& target, float halfAngle, float distance) {
    if (!self || !target) return false;
    // Dropping the height first means that a target on higher ground is judged by its ground
    // distance alone.
    const Vec3 way = flat(target->position() - self->position());
    return length(way) <= distance && angle_between(self->forward(), way) <= halfAngle;
}

bool BuildUtils::CheckIsNewVersion(std::string_view sourceVersion, std::string_view targetVersion) {
    const auto source = split(sourceVersion, '.'), target = split(targetVersion, '.');
    if (source.size() < 3 || target.size() < 3) return false;
    try {
        // Arrays compare number by number from the left, so 1.10.0 is later than 1.9.0, which a
        // comparison as text would get wrong. Equal versions give false.
        return ParseVersion(target) > ParseVersion(source);
    } catch (const TextError& error) {
        log::error("parse version error. clientversion: {} serverversion: {}: {}", sourceVersion, targetVersion,
                   error.what());
        return false;
    }
}

}  // namespace game
