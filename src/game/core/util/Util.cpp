/*
 * Small helpers for dates, bits, scene objects and the device, none of which keeps state.
 */
#include "game/core/util/Util.h"

#include <bit>

#include "engine/render/particles.h"
#include "game/core/time/TimeTool.h"
#include "platform/device.h"

namespace game {

bool Util::IsNewerDay(DateTime time0, DateTime time1) {
    // Day numbers are compared, not elapsed time, so two moments minutes apart on either side of
    // midnight count as different days.
    return std::floor(time0.seconds / TimeTool::DAY) > std::floor(time1.seconds / TimeTool::DAY);
}

std::string Util::CurrentDeviceModel() {
    return platform::device::facts().model;
}

int Util::GetBinaryBitNum(int number) {
    // 5 is 101 in binary and gives 3.
    return number > 0 ? static_cast<int>(std::bit_width(static_cast<unsigned>(number))) : 0;
}

void Util::SetTransformToParent(const Ref<Object>& tf, const Ref<Object>& parent) {
    tf->set_parent(parent, Keep::local);
    tf->reset_placement();
}

void Util::ModifyParticleSystemDuration(const Ref<Object>& obj, float time) {
    for (const auto& particles : obj->get_all_in_children<Particles>()) particles->duration = time;
}

}  // namespace game
