/// The conditions that pick a fighter's target, and those that test it.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/navigation/steering.h"
#include "game/battle/actors/Dogface.h"
#include "game/battle/actors/Monster.h"
#include "game/battle/flow/BattleManger.h"
#include "game/battle/tasks/ActorTask.h"
#include "game/battle/towers/BuildingBarracks.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/mining/actors/Player.h"
#include "game/ui/RTMono.h"

namespace game {
namespace {

using Condition = ActorTask<Conditional>;

/// The player's model, unless he is dead, away or safe in the drill.
Ref<Object> PlayerInReach() {
    const Ref<Player>& player = Player::Instance;
    if (!player || player->isDead() || player->isDrive || !player->modelObj->is_active()) return {};
    return player->modelObj;
}

class GetPlayerTarget : public Condition {
    Status update() override { return Choose(PlayerInReach()); }
};

/// The nearest building of the battle that stands.
class GetBuildTarget : public Condition {
    struct DisStuct {
        float dis;
        Ref<BuildingObj> obj;
    };

    Status update() override {
        if (!BattleManger::Instance) return Status::failure;
        for (const DisStuct& entry : GetDisTarget()) {
            if (!entry.obj->IsDead() && entry.obj->isUnLock) return Choose(entry.obj->object());
        }
        return Status::failure;
    }

    std::vector<DisStuct> GetDisTarget() const {
        std::vector<DisStuct> buildings;
        for (const Ref<BuildingObj>& building : BattleManger::Instance->buildingObjs) {
            if (building) buildings.push_back({distance(building->object().position(), Self().position()), building});
        }
        std::ranges::stable_sort(buildings, {}, &DisStuct::dis);
        return buildings;
    }
};

/// For a soldier: the enemy that has been longest within his barracks' range.
class GetBuildMonster : public Condition {
    Status update() override {
        const auto* dogface = dynamic_cast<Dogface*>(&SelfActor());
        const Ref<MonsterObj> enemy = dogface && dogface->barrack ? dogface->barrack->FirstEnemy() : nullptr;
        return enemy ? Choose(enemy->modelObj) : Status::failure;
    }
};

/// Whoever of the other side came last into the actor's search range. Any of them leaving it clears the target.
class GetTarget : public Condition {
    void on_start() override {
        if (std::exchange(watching_, true)) return;
        const Ref<Object> range = SelfActor().rTMono->FindGameObject("搜寻范围");
        RTEvent::OnTrigger(range, this, [this](RTEvent::EventType type, Collider& other) { Notice(type, other); });
        range->replay();  // So that those who are already inside enter it.
    }

    void Notice(RTEvent::EventType type, Collider& other) {
        if (type == RTEvent::EventType::TriggerStay) return;
        const auto actor = MonsterObj::Of(other.object());
        if (!actor || actor->isEnemy == SelfActor().isEnemy) return;
        if (type == RTEvent::EventType::TriggerExit) {
            target.set({});
        } else if (!SelfActor().isDead() && (!actor->isPlayer || PlayerInReach())) {
            target.set(other.object());
        }
    }

    // Being switched off raises no exit.
    Status update() override { return status_of(target.get() && target.get()->is_active()); }

    bool watching_ = false;
};

/// Switches a lair's monster between its round and the chase.
void SetPatrolling(Monster& monster, bool patrolling) {
    monster.modelObj->require<DestinationSetter>()->set_enabled(!patrolling);
    monster.modelObj->require<Patrol>()->set_enabled(patrolling);
    monster.SetPactrolMoveSpeed(patrolling);
    monster.animator->set_bool("run", !patrolling);
}

/// The player, while he is on the monster's island. It breaks off the patrol.
class GetHomePlayerTarget : public Condition {
    Status update() override {
        Monster& monster = SelfActor<Monster>();
        const Ref<Object> player = PlayerInReach();
        if (!player || Player::Instance->landID != monster.landID) return Choose({});
        if (!Self().require<DestinationSetter>()->enabled()) SetPatrolling(monster, false);
        return Choose(player);
    }
};

/// Its counterpart: patrols until it is aborted.
class GetHomeMonsterPactrol : public ActorTask<Action> {
    void on_start() override { SetPatrolling(SelfActor<Monster>(), true); }
    Status update() override { return Status::running; }
};

/// Whether the target is near enough to strike. If so it becomes the one thing that the actor's weapon hurts.
class RangeTest : public Condition {
protected:
    explicit RangeTest(float allowance) : allowance_(allowance) {}

private:
    void describe(TaskFields& fields) override {
        Condition::describe(fields);
        fields("arriveDistance", arriveDistance);
    }

    Status update() override {
        if (!IsTargetWithin(arriveDistance.get() + allowance_)) return Status::failure;
        SelfActor().SetTarget(target.get());
        return Status::success;
    }

    SharedFloat arriveDistance{0.6f};
    float allowance_;  ///< For the target's own width.
};

class IsAttackRange : public RangeTest {
public:
    IsAttackRange() : RangeTest(0) {}

private:
    void on_reset() override { SelfActor().SetTarget({}); }
};

class IsAttackRangeBuilding : public RangeTest {
public:
    IsAttackRangeBuilding() : RangeTest(1) {}
};

/// Whether an object is a dead actor, or a tower or barracks in ruins.
class IsDead : public Conditional {
    void describe(TaskFields& fields) override { fields("targetObject", targetObject); }

    Status update() override {
        const Ref<Object>& thing = targetObject.get();
        if (!thing) return Status::failure;
        if (const auto actor = MonsterObj::Of(thing)) return status_of(actor->isDead());
        const Ref<Defence> building = thing->get<Defence>();
        return status_of(building && building->IsDead());
    }

    SharedObject targetObject;
};

REGISTER_TASK(GetPlayerTarget);
REGISTER_TASK(GetBuildTarget);
REGISTER_TASK(GetBuildMonster);
REGISTER_TASK(GetTarget);
REGISTER_TASK(GetHomePlayerTarget);
REGISTER_TASK(GetHomeMonsterPactrol);
REGISTER_TASK(IsAttackRange);
REGISTER_TASK(IsAttackRangeBuilding);
REGISTER_TASK(IsDead);

}  // namespace
}  // namespace game
