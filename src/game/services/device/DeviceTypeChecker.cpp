/*
 * Classifies the device from its screen's proportions and its diagonal in inches, which is worked
 * out from pixels and dpi.
 */
#include "game/services/device/DeviceTypeChecker.h"

#include <algorithm>
#include <cmath>

#include "platform/device.h"

namespace game {

ENUM_Device_Type DeviceTypeChecker::GetDeviceType() {
    constexpr float largest_phone_inches = 6.5f;
    const auto size = platform::device::screen_size();
    // std::minmax returns references into size, so size has to stay a named local.
    const auto [short_side, long_side] = std::minmax(size.x, size.y);
    const bool phone =
        short_side <= 0 || long_side / short_side > 1 || DeviceDiagonalSizeInInches() <= largest_phone_inches;
    return phone ? ENUM_Device_Type::Phone : ENUM_Device_Type::Pad;
}

float DeviceTypeChecker::DeviceDiagonalSizeInInches() {
    const auto& facts = platform::device::facts();
    // Zero stands for an unknown size and counts as a phone's. Otherwise 900 x 1200 pixels at 300
    // dpi are 3 x 4 inches, a diagonal of 5.
    if (facts.dpi <= 0) return 0;
    const float width = static_cast<float>(facts.screen_size.x) / facts.dpi;
    const float height = static_cast<float>(facts.screen_size.y) / facts.dpi;
    return std::sqrt(width * width + height * height);
}

}  // namespace game
