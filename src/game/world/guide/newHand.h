/// The first steps with a new building: remembers which one the player stood in as it was announced, and opens its
/// panel when the announcement is closed. It also has a simpler arrow for the very first ore, which a scene may start.
#pragma once

#include "game/core/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class BuildingRockflush;
class OreSite;

class newHand : public Component {
public:
    static inline Ref<newHand> Instance;

    void describe(Fields& fields) override;

    /// Records the pending reveal. The steps are 1 house, 2 barracks, 3 mine, 4 pet house, 5 tower, 6 weapon shop,
    /// 7 healer and 8 merchant.
    void OnName(int step, Ref<OreSite> building = {});
    /// Opens the panel of the recorded building, once. The house and the tower have nothing to reveal.
    void OnShow();

    // The arrow.
    void OnAStart(Ref<BuildingRockflush> rocks);
    void OnGameStart();
    void OnGameOver();

private:
    void on_create() override { Instance = this; }
    void update() override;

    Ref<Object> ChooseTarget();
    void Lead();
    Routine AnimateMarker();

    int num_name = 0;  ///< The pending step.
    Ref<OreSite> building_;

    // From the template.
    Ref<Object> mTowerObj;   ///< The pivot that turns toward the target.
    Ref<Object> mTowerObj1;  ///< The marker.
    Ref<Object> v3pos;       ///< Where the marker rests.
    Ref<Animator> Animators;

    Ref<Object> palye;  ///< The player.
    Ref<Object> beNew;  ///< The target.
    Vec3 beNewV3{0};    ///< The marker's place above it.
    Ref<BuildingRockflush> buildingRockflushs;
    float timers = 0;        ///< Seconds since the last pick.
    float timedatime = 1;    ///< Seconds between picks.
    bool isGameovew = true;  ///< The arrow is off.
    bool b_game = false;     ///< The marker is with the player.
    RoutineHandle marker_;
};

}  // namespace game
