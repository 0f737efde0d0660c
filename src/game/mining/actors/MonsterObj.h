/// The base of every character that walks, fights or works: the player, miners, monsters and soldiers.
///
/// An actor is not a component. Make it with `std::make_shared` and bind it to its model with `Init`; from then on the
/// model keeps it alive.
#pragma once

#include <functional>
#include <memory>

#include "engine/assets/assets.h"
#include "game/core/prelude.h"
#include "game/mining/actors/AttrObj.h"

namespace engine {
class Animator;
struct AnimatorController;
class BehaviorTree;
class CharacterController;
class Slider;
class Text;
class TreeDescription;
}  // namespace engine

namespace game {

class AnimatorAction;
class RTMono;
class WeaponObj;

/// Who dealt a damage.
enum class AttackType {
    主角,  ///< The player.
    敌人,  ///< Any other actor.
    炮弹,  ///< A tower's cannonball.
};

class MonsterObj : public Tracked, public std::enable_shared_from_this<MonsterObj> {
public:
    /// Sent at once for every death, the player's too. Its data is the `std::shared_ptr<MonsterObj>`.
    static constexpr char die_message[] = "monsterDie";
    /// Listens to that message.
    static void OnAnyDeath(Owner owner, std::function<void(MonsterObj& dead)> handler);
    /// The actor whose model that is; null for any other object.
    static std::shared_ptr<MonsterObj> Of(const Ref<Object>& model);

    MonsterObj();
    ~MonsterObj() override;

    /// The set on which all damage and healing works.
    virtual AttrObj& Attr() { return attr; }
    /// Binds this to its model. It clears `isEnemy`.
    virtual void Init(const Ref<Object>& obj);
    /// Takes one hit from another actor.
    virtual void Hurt(MonsterObj& enemy);
    /// Switching it on also shows the actor.
    virtual void SetBehaviorTree(bool isActive);
    /// Loses HP, and dies at 0. Does nothing to the dead.
    virtual void Hurt(float value, AttackType type);
    /// The first step of dying.
    virtual void DeadBefore() {}
    /// Whoever drives the actor calls this in every step.
    virtual void Update();
    virtual void Destory() {}

    bool isDead() { return Attr().CurrentHP <= 0; }
    bool GetFullHP() { return Attr().CurrentHP >= Attr().TotalHP; }
    WeaponObj* Weapon() const { return weapon.get(); }
    void SetTarget(const Ref<Object>& target) { Target = target; }
    void PlayWin(bool isRun);

    // `precent` is a fraction of the present value: 1 doubles it.
    void AddTotalHp(float precent);  ///< Also heals in full.
    void AddHp(float precent);       ///< A fraction of the maximum.
    void AddAttack(float precent);
    void SetFullHP();

    void InitHp();  ///< Sets the HP bar at once.
    void SetHp();   ///< Lets it slide.
    /// Shows the HP bar; with false, only while it is not full.
    void 显示血条(bool isActive);

    AttrObj attr;  ///< The base set.
    bool isPlayer = false;
    bool isEnemy = false;  ///< The side. Actors of one side never hurt each other.
    bool isBattle = false;
    int landID = -1;           ///< Its island; -1 for none.
    float AttackRange = 2.6f;  ///< How far it sees what it may strike.
    Ref<Object> Target;        ///< All but the player hit only this.

    Ref<Object> gameObj;  ///< The root of its body.
    Ref<Object> modelObj;
    Ref<Object> weaponParent;
    Ref<RTMono> rTMono;  ///< The model's reference table, which also hosts the actor's routines.
    Ref<Animator> animator;
    Ref<AnimatorAction> animatorAction;
    Ref<CharacterController> controller;
    Ref<BehaviorTree> behaviorTree;
    Ref<Text> hpText;
    Ref<Slider> hpSlider;
    std::unique_ptr<WeaponObj> weapon;

    // When set before `Init`, these replace the model's own.
    Asset<TreeDescription> externalBehavior;
    Asset<AnimatorController> runtimeAnimatorController;

protected:
    /// Makes `gameObj` from a row of the "model" table, switched off at the origin. Returns its child "Model".
    Ref<Object> CreateBody(int model_id);
    /// Puts a row of the "weapon" table into its hand.
    template <class Kind>
    Kind& Arm(int weapon_id) {
        auto made = std::make_unique<Kind>();
        made->Init(weaponParent, weapon_id, this);
        Kind& result = *made;
        weapon = std::move(made);
        return result;
    }
    virtual bool CanHeal() { return true; }

private:
    void BindTree();
    void BindHpBar();
    void OnTouchedBy(const Object& other);
    void Die();
    Routine SetHideActor();
    void ShowHealing();
    /// Writes the label and returns the share that the bar should show.
    float WriteHp();
};

/// Leads from a model, and so from its collider, to its actor.
class MonsterObjAgent : public Component {
public:
    std::shared_ptr<MonsterObj> SelfObj;
};

}  // namespace game
