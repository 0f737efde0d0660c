/// The real game on its home island, booted from a save that the test has prepared.
#pragma once

#include "engine/canvas/pointer.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/data/DataManager.h"
#include "game/data/world/BuildingsDataManager.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/screens/UILoading.h"
#include "platform/input.h"
#include "support/game_test.h"

namespace game {

// Arrive has to come first: it boots the game and notes the spawn point, from which StandAt takes
// its height and Leave its place. Whatever a test wants in the save beforehand is written before
// that call.
class Island : public GameTest {
protected:
    /// Starts with the house at that level and an empty purse.
    void Arrive(int house_level) {
        // The save is written before boot, so the game finds these values when it loads.
        SavedInt("FirstEnterGame").Set(1);
        MainCityDataManager::SetMainCityData_LV(house_level);
        boot();
        ASSERT_TRUE(wait_until([] { return Player::Instance && !UILoading::I().isShow(); }));
        spawn_ = Player::Instance->modelObj->position();
        wait(5);
    }

    void StandAt(Vec3 place) {
        // The height of the given place is ignored in favour of the spawn's, so targets may be
        // buildings or zone centres at any height. The steps let the zones notice the move.
        Player::Instance->modelObj->set_position({place.x, spawn_.y, place.z});
        step(2);
    }
    void Enter(const Component& thing) {
        // An object can carry several boxes. The first enabled one is entered, and having none
        // fails the test instead of leaving the player where he was.
        for (const auto& zone : thing.object().get_all<BoxCollider>()) {
            if (zone->enabled()) return StandAt(zone->bounds().center());
        }
        FAIL() << "no zone is switched on";
    }
    void Leave() { StandAt(spawn_); }

    void Tap(const Ref<Object>& control) {
        wait(0.4f);
        const auto point = pointer::tap_point(*control);
        ASSERT_TRUE(point) << control->name() << " cannot be tapped";
        // Touch and release fall into separate frames, so the game sees a press and then a lift.
        platform::input::feed::touch(*point);
        step();
        platform::input::feed::release();
        step();
    }

    static Account& account() { return *DataManager::mAccount; }
    static BuildingsDataManager& sites() { return BuildingsDataManager::Instance(); }

private:
    Vec3 spawn_{0};
};

}  // namespace game
