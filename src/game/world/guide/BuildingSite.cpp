/*
 * Holds what building sites share: a message that makes them show themselves, lookups in the site
 * data by `Nasme`, and the display of a lock. `OnSend` sends the message after a short delay, and
 * a site between `Watch` and `StopWatching` answers with `RoadUnLockShow(true)`. `ShowLock`
 * switches the trigger zone and the signs together.
 */
#include "game/world/guide/BuildingSite.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text3d.h"
#include "engine/physics/collider.h"
#include "engine/scene/messages.h"
#include "game/core/time/Timer.h"
#include "game/data/world/BuildingsDataManager.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {
namespace {

constexpr float send_delay_seconds = 0.1f;

const BuildingsDataManager& Sites() {
    return BuildingsDataManager::Instance();
}

}  // namespace

void BuildingSite::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields.required("Nasme", Nasme);
}

void BuildingSite::OnSend() {
    Timer::After(send_delay_seconds, this, [] { messages::send(show_message); });
}

void BuildingSite::Watch() {
    RoadUnLockShow(false);
    messages::listen(show_message, this, [this] { RoadUnLockShow(true); });
}

void BuildingSite::StopWatching() {
    messages::stop_listening(show_message, this);
}

bool BuildingSite::IsAvailable() const {
    return Sites().GetUnlock(Nasme);
}

bool BuildingSite::IsHouseTooLow() const {
    return Sites().是否显示解锁(Nasme);
}

bool BuildingSite::IsMarkedBuilt() const {
    return Sites().OnBools(Nasme);
}

Ref<Collider> BuildingSite::Zone() const {
    // A box comes before a sphere; with neither, the result is empty and `ShowLock` skips the
    // zone.
    if (const Ref<BoxCollider> box = object().get<BoxCollider>()) return box;
    return object().get<SphereCollider>();
}

void BuildingSite::ShowLock(bool locked) {
    if (const Ref<Collider> zone = Zone()) zone->set_enabled(!locked);
    // The house has its zone switched like the others, but needs none of the displays below.
    if (Nasme == "house") return;
    if (locked) {
        // At city level 3 with 5 required, the text ends in "3/5".
        等级需求->set_text(fmt::format("{} {}/{}", LanguagesManager::Name("lv"), MainCityDataManager::MainCityData_LV(),
                                       Sites().显示解锁等级(Nasme)));
    }
    主屋等级[0]->set_active(!locked);
    主屋等级[1]->set_active(locked);
    if (加号底座) 加号底座->set_active(!locked);
}

void BuildingSite::CopyDisplays(const BuildingSite& other) {
    // Both sites then refer to the same displays, so `ShowLock` on either changes them for both.
    主屋等级 = other.主屋等级;
    等级需求 = other.等级需求;
    加号底座 = other.加号底座;
}

}  // namespace game
