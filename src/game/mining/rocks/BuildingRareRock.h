/// The rare rock: a few hits break it into coins and gems. Its wait to rise again runs on while the game is closed.
#pragma once

#include <vector>

#include "engine/base/amount.h"
#include "engine/render/material.h"
#include "game/world/BuildingObj.h"

namespace engine {
class MeshRenderer;
class SphereCollider;
}  // namespace engine

namespace game {

class BuildingRareRock : public BuildingObj {
public:
    bool Rock_bool = true;  ///< Standing or rising.

    void describe(Fields& fields) override;
    Int3 CheckRange() const override { return {90, 5, 0}; }
    void on_trigger_enter(Collider&) override {}

    /// Its grade as last read from the house; 0 for none.
    int LV() const;
    /// One hit on a pile.
    void OnRto(int num);

private:
    struct Stone {
        Ref<Object> Rock_Obj_cout3;        ///< The pile, with its trigger.
        Ref<Object> Rock_Obj_cout3TexIao;  ///< Its hit effect.
    };

    void Init() override;
    void update() override;
    void OnSave() override;

    void CollectPiles();
    void RestoreState();
    void OnEveryoneMessageReceived();  ///< The house has changed.
    bool ReadRow();

    void CountDownFunction1(int nm);  ///< Counts a hit.
    void OnEndGold();                 ///< Showers the coins and the gems.
    void OnGet_diamond();
    void Shower(int count, Amount value, bool gems);

    void RockEnd();
    void Vanish();
    void Rise();
    Routine MoveToPosition();
    void ResetPiles();

    // From the template.
    Ref<Object> model;
    Ref<Object> Lin_Obj;                    ///< A marker that is moved to each landing point.
    Ref<Object> obstacle_;                  ///< Its solid body.
    Ref<Object> SpecialEffects;             ///< The burst of the last hit.
    std::vector<SharedMaterial> materials;  ///< By grade, from 1.

    Ref<SphereCollider> thsi_BoxCollider;  ///< Its zone, off while it is down or rising.
    std::vector<Stone> stones3;
    std::vector<Vec3> mVector3pos;                        ///< Where the piles stand in a whole rock.
    std::vector<Ref<engine::MeshRenderer>> MeshRenderer;  ///< What shows the grade.
    RoutineHandle rise_;

    int Rock_num = 0;       ///< Hits since it rose.
    int Rock_count = 0;     ///< Hits that it takes.
    int Rock_found = 0;     ///< Seconds from the last hit to the next rise.
    int Rock_found_To = 0;  ///< Those that have passed.
    float timer = 0;
    bool isEnter = false;  ///< It has just been hit.
};

}  // namespace game
