/*
 * Chooses the shown view by changing the priorities of virtual cameras, and gives the director the
 * time for the blend. `on_create` must run first, since it publishes `Instance` and collects the
 * slots and the director. `SwithCamera` finds a camera by the number of its kind and ranks it,
 * whereas `SetNormal` picks among the children of the first slot by activating one of them.
 */
#include "game/world/camera/CameraManager.h"

#include "engine/assets/fields.h"
#include "engine/render/virtual_camera.h"
#include "game/data/World.h"
#include "game/data/world/CameraLevelDataManger.h"
#include "game/ui/RTMono.h"

namespace game {

REGISTER_COMPONENT(CameraManager);

namespace {

void FrameForThisWorld(VirtualCamera& home) {
    const CameraLevelData* framing = CameraLevelDataManger::Instance().mGroups.find(World::Index());
    // Without a row for this world the camera keeps the framing it has.
    if (!framing) return;
    home.distance = static_cast<float>(framing->cameraDistance);
    home.object().set_local_euler(framing->rot());
}

}  // namespace

void CameraManager::describe(Fields& fields) {
    fields("PriorityBoostAmount", PriorityBoostAmount);
}

void CameraManager::on_create() {
    Instance = this;
    镜头 = object().require<RTMono>()->FindGameObjectArray("镜头");
    director_ = object().require<CameraDirector>();
}

Ref<Object> CameraManager::Slot(CameraType type) const {
    const auto index = static_cast<std::size_t>(type);
    // The kind's number is the index, so the array must keep the order of `CameraType`; a kind
    // beyond its end counts as an empty slot.
    return index < 镜头.size() ? 镜头[index] : Ref<Object>();
}

Ref<VirtualCamera> CameraManager::CameraOf(CameraType type) const {
    const Ref<Object> slot = Slot(type);
    return slot ? slot->get<VirtualCamera>() : Ref<VirtualCamera>();
}

Ref<VirtualCamera> CameraManager::SwithCamera(CameraType type, bool active, float time) {
    const Ref<VirtualCamera> camera = CameraOf(type);
    if (!camera) return {};
    director_->blend_seconds = time;
    if (type == CameraType::Home) FrameForThisWorld(*camera);
    const int rank = static_cast<int>(type);
    // With a boost of 10, `Shop` (2) gets 12 when on and 8 when off. `Normal` (0) stays at 10
    // either way, and so wins once the others are off.
    camera->set_priority(PriorityBoostAmount + (active ? rank : -rank));
    return camera;
}

Ref<VirtualCamera> CameraManager::SwithCamera(CameraType type, bool active, const Ref<Object>& follower, float time) {
    // The target is set before the switch, so the camera already follows it when the blend begins.
    // An empty `follower` leaves the old target in place.
    if (const Ref<VirtualCamera> camera = CameraOf(type); camera && follower) camera->follow = follower;
    return SwithCamera(type, active, time);
}

void CameraManager::SetPersonFollow(const Ref<Object>& obj) {
    for (const Ref<Object>& slot : 镜头) {
        for (const Ref<VirtualCamera>& camera : slot->get_all_in_children<VirtualCamera>(Search::all))
            camera->follow = obj;
    }
}

void CameraManager::SetNormal(NormalCameraType t) {
    const Ref<Object> chosen = GetNormal(t);
    // If no child has that index, `chosen` is empty and every child is switched off.
    for (const Ref<Object>& camera : Slot(CameraType::Normal)->children()) camera->set_active(camera == chosen);
}

Ref<Object> CameraManager::GetNormal(NormalCameraType t) const {
    const Ref<Object> slot = Slot(CameraType::Normal);
    const int index = static_cast<int>(t);
    return slot && index < slot->child_count() ? slot->child(index) : Ref<Object>();
}

}  // namespace game
