/// Tells a phone from a tablet by its screen.
#pragma once

namespace game {

enum class ENUM_Device_Type { Pad, Phone };

struct DeviceTypeChecker {
    /// A screen that cannot be measured is a phone's.
    static ENUM_Device_Type GetDeviceType();
    static float DeviceDiagonalSizeInInches();
};

}  // namespace game
