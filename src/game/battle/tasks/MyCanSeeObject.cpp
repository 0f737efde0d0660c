/// A condition for the actors' trees: whether the actor sees something within its own `AttackRange`.
#include "engine/behavior/sight.h"
#include "engine/behavior/task.h"
#include "engine/scene/scene.h"
#include "game/mining/actors/MonsterObj.h"

namespace game {
namespace {

constexpr char unseen_layer[] = "Ignore Raycast";

void ReadLayers(TaskFields& fields, std::string_view name, LayerMask& mask) {
    std::optional<std::vector<std::string>> layers;
    fields(name, layers);
    if (!layers) return;
    mask = 0;
    for (const std::string& layer : *layers) mask |= layer == "Everything" ? all_layers : layer_mask(layer);
}

/// The actor's own colliders never hide anything, so there is no need to switch their layers for the test.
class MyCanSeeObject : public Conditional {
    void describe(TaskFields& fields) override {
        fields("selfObject", selfObject);
        fields("returnedObject", returnedObject);
        fields("targetObject", targetObject);
        fields("targetObjects", targetObjects);
        fields("targetTag", targetTag);
        fields("targetBone", targetBone);
        fields("maxCollisionCount", maxCollisionCount);
        fields("fieldOfViewAngle", sight_.field_of_view);
        fields("offset", sight_.eye_offset);
        fields("targetOffset", sight_.target_offset);
        ReadLayers(fields, "objectLayerMask", objectLayerMask);
        sight_.see_through = layer_mask(unseen_layer);
        ReadLayers(fields, "ignoreLayerMask", sight_.see_through);

        bool usePhysics2D = false;
        float angleOffset2D = 0;
        fields("usePhysics2D", usePhysics2D);
        fields("angleOffset2D", angleOffset2D);
        if (usePhysics2D) sight_.flat_angle = angleOffset2D;
    }

    void on_start() override { agent = selfObject.get()->require<MonsterObjAgent>(); }

    Status update() override {
        sight_.distance = agent->SelfObj->AttackRange;
        const std::vector<Ref<Object>> candidates = Candidates();
        std::vector<Ref<Object>> spots;
        for (const Ref<Object>& candidate : candidates) spots.push_back(SpotOn(candidate));

        const Ref<Object> seen = sight_.best_seen(object(), spots);
        returnedObject.set(seen ? candidates[std::ranges::find(spots, seen) - spots.begin()] : nullptr);
        return status_of(bool(seen));
    }

    std::vector<Ref<Object>> Candidates() const {
        if (!targetObjects.get().empty()) return targetObjects.get();
        if (targetObject.get()) return {targetObject.get()};
        if (!targetTag.get().empty()) return find_all_tagged(targetTag.get());
        return sight_.candidates_near(object(), objectLayerMask, maxCollisionCount);
    }

    /// The part of a candidate that has to be in sight.
    Ref<Object> SpotOn(const Ref<Object>& candidate) const {
        const Ref<Object> bone = candidate && !targetBone.empty() ? candidate->find(targetBone) : nullptr;
        return bone ? bone : candidate;
    }

    SharedObject selfObject, returnedObject;
    // The candidates are the first of these that is given.
    SharedObjects targetObjects;
    SharedObject targetObject;
    SharedText targetTag;
    LayerMask objectLayerMask = 0;

    std::string targetBone;  ///< A child path of the candidate; empty for its origin.
    int maxCollisionCount = 200;
    Sight sight_;
    Ref<MonsterObjAgent> agent;
};

REGISTER_TASK(MyCanSeeObject);

}  // namespace
}  // namespace game
