/*
 * Binds an actor to its model and runs its fights, healing and death. Init collects the model's
 * parts and hooks its trigger; a weapon that touches the model then passes through OnTouchedBy and
 * the two Hurt methods, and the blow that empties the HP leads to Die, which announces the death.
 * Damage and healing go through Attr(), so a subclass can redirect them to another set. Init has
 * to run before any of this, since it fills the references used.
 */
#include "game/mining/actors/MonsterObj.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/messages.h"
#include "game/core/behaviours/AnimatorAction.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/core/sound/SoundManager.h"
#include "game/data/equipment/ModelDataManager.h"
#include "game/mining/actors/WeaponAgent.h"
#include "game/mining/actors/WeaponObj.h"
#include "game/ui/RTMono.h"
#include "game/ui/hud/UIOre.h"

namespace game {

REGISTER_COMPONENT(MonsterObjAgent);

namespace {

constexpr int heal_effect_row = 9, hit_effect_row = 11;  // Of the "model" table.
constexpr float body_radius = 0.45f;
constexpr float bar_slide_seconds = 0.1f;
constexpr float corpse_seconds = 2;

void PlayEffect(int row, const Ref<Object>& parent) {
    ModelDataManager::Instance().mGroups[row].CreateModel(parent);
}

}  // namespace

// Both are defined here, where WeaponObj is complete, because the unique_ptr in the header has to
// be able to delete it.
MonsterObj::MonsterObj() = default;
MonsterObj::~MonsterObj() = default;

void MonsterObj::OnAnyDeath(Owner owner, std::function<void(MonsterObj&)> handler) {
    messages::listen(die_message, std::move(owner), [handler = std::move(handler)](const Message& message) {
        handler(*message.as<std::shared_ptr<MonsterObj>>());
    });
}

std::shared_ptr<MonsterObj> MonsterObj::Of(const Ref<Object>& model) {
    const Ref<MonsterObjAgent> agent = model ? model->get<MonsterObjAgent>() : nullptr;
    return agent ? agent->SelfObj : nullptr;
}

// Binding.

Ref<Object> MonsterObj::CreateBody(int model_id) {
    gameObj = ModelDataManager::Instance().mGroups[model_id].CreateModel(Vec3(0));
    gameObj->set_active(false);
    return gameObj->at("Model");
}

void MonsterObj::Init(const Ref<Object>& obj) {
    modelObj = obj;
    isEnemy = false;
    rTMono = obj->require<RTMono>();
    weaponParent = rTMono->FindGameObject("武器节点");
    behaviorTree = obj->get<BehaviorTree>();
    animator = obj->get_in_children<Animator>();
    if (behaviorTree) BindTree();
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the actor, so
    // Init cannot be called from a constructor.
    obj->add<MonsterObjAgent>()->SelfObj = shared_from_this();
    BindHpBar();
    // A weapon replaces this action; an unarmed actor may swing all the same.
    animatorAction = AnimatorAction::On(animator->object(), this, [](const std::string&) {});
    controller = obj->get_in_children<CharacterController>();
    if (controller) controller->set_radius(body_radius);
    RTEvent::OnTrigger(obj, this, [this](RTEvent::EventType type, Collider& other) {
        if (type == RTEvent::EventType::TriggerEnter) OnTouchedBy(other.object());
    });
}

void MonsterObj::BindTree() {
    if (externalBehavior) behaviorTree->set_tree(externalBehavior);
    if (runtimeAnimatorController) animator->set_controller(runtimeAnimatorController);
    behaviorTree->start_when_enabled = false;
    behaviorTree->pause_when_disabled = true;
    behaviorTree->reset_values_on_restart = true;
    behaviorTree->restart_when_complete = true;
    behaviorTree->set_variable("Self", modelObj);
    behaviorTree->set_variable("AnimatorObj", Ref<Object>(animator->object()));
}

void MonsterObj::BindHpBar() {
    if (rTMono->HasGameObject("血量")) {
        hpText = rTMono->Find<Text>("血量");
        hpText->object().set_active(true);
    }
    if (rTMono->HasGameObject("血量条")) {
        hpSlider = rTMono->Find<Slider>("血量条");
        hpSlider->object().set_active(true);
    }
    InitHp();
}

// Switching off stops only the tree; the body stays visible.
void MonsterObj::SetBehaviorTree(bool isActive) {
    if (isActive) gameObj->set_active(true);
    if (behaviorTree) isActive ? behaviorTree->enable() : behaviorTree->disable();
}

void MonsterObj::Update() {
    if (weapon) weapon->Update();
}

void MonsterObj::PlayWin(bool isRun) {
    animator->set_bool("win", isRun);
}

// Damage and death.

void MonsterObj::OnTouchedBy(const Object& other) {
    const Ref<WeaponAgent> agent = other.get<WeaponAgent>();
    // A weapon flagged isSkip, as the player's shock wave is, hurts no actor, and no weapon hurts
    // its own bearer.
    if (!agent || agent->isSkip || !agent->SelfObj || agent->SelfObj == this) return;
    MonsterObj& attacker = *agent->SelfObj;
    if (isDead() || attacker.isEnemy == isEnemy) return;
    // The player's weapon box stays on, so one swing can strike several enemies. For the others,
    // Target is compared with modelObj; a Target set to some gameObj would make every blow miss.
    if (!attacker.isPlayer) {
        if (attacker.Target != modelObj) return;
        if (attacker.weapon) attacker.weapon->SetBox(false);  // One hit to a swing.
    }
    Hurt(attacker);
}

void MonsterObj::Hurt(MonsterObj& enemy) {
    if (enemy.isDead()) return;
    PlayEffect(hit_effect_row, modelObj);
    // The call is virtual, so for the player it enters Player::Hurt, which also handles the
    // defeat.
    Hurt(enemy.Attr().Attack, enemy.isPlayer ? AttackType::主角 : AttackType::敌人);
}

void MonsterObj::Hurt(float value, AttackType) {
    if (isDead()) return;
    // HP stops at 0: a blow of 50 on 30 HP leaves 0, not -20, so the bar gets no negative share.
    Attr().CurrentHP = std::max(Attr().CurrentHP - value, 0.0f);
    if (isDead()) {
        Die();
    } else if (animator->is_in("idle") || animator->is_in("walk")) {
        animator->set_trigger("hit");  // In a swing it would wait, and flinch long after the blow.
    }
    SetHp();
}

// DeadBefore comes first so that a subclass can mark itself before any listener runs; the message
// goes last, when the tree, the animation and the swing are already settled. The player keeps his
// controller and body, because he can be revived.
void MonsterObj::Die() {
    DeadBefore();
    Attr().CurrentHP = 0;
    if (behaviorTree) behaviorTree->disable();
    animator->set_bool("attack", false);
    animator->set_bool("isDead", true);
    // A swing that is cut short never raises its "end".
    if (weapon) weapon->SetBox(false);
    if (!isPlayer) {
        if (controller) controller->destroy();
        if (const auto agent = modelObj->get<PathAgent>()) agent->destroy();
        rTMono->start_routine(SetHideActor());
    }
    messages::send(die_message, shared_from_this());
}

Routine MonsterObj::SetHideActor() {
    co_await seconds(corpse_seconds);
    gameObj->set_active(false);
}

// Gains.

void MonsterObj::AddTotalHp(float precent) {
    // The gain is cut to whole points: 150 HP and 0.25 give 37.5, so 37, and a new maximum of 187.
    Attr().TotalHP += std::trunc(Attr().TotalHP * precent);
    SetFullHP();
}

void MonsterObj::AddAttack(float precent) {
    Attr().Attack += std::trunc(Attr().Attack * precent);
}

void MonsterObj::SetFullHP() {
    if (!CanHeal()) return;
    SoundManager::Instance().PlaySoundTime("HP", true);
    Attr().CurrentHP = Attr().TotalHP;
    ShowHealing();
}

void MonsterObj::AddHp(float precent) {
    if (!CanHeal()) return;
    AttrObj& now = Attr();
    // With 190 of 200 HP and 0.1, the gain of 20 would reach 210 and is held at 200.
    now.CurrentHP = std::min(now.CurrentHP + std::trunc(now.TotalHP * precent), now.TotalHP);
    ShowHealing();
}

void MonsterObj::ShowHealing() {
    if (isPlayer) PlayEffect(heal_effect_row, modelObj);
    SetHp();
}

// The HP bar.

float MonsterObj::WriteHp() {
    const AttrObj& now = Attr();
    hpText->set_text(isPlayer ? UIOre::OnValue(Amount::from_float(now.CurrentHP)) : "");
    // An actor without a maximum shows an empty bar instead of dividing by zero.
    return now.TotalHP > 0 ? now.CurrentHP / now.TotalHP : 0;
}

void MonsterObj::InitHp() {
    if (!hpText || !hpSlider) return;
    // A slide still running would go on to overwrite the value set here.
    tween::kill(hpSlider);
    hpSlider->set_value(WriteHp());
}

void MonsterObj::SetHp() {
    if (!hpText || !hpSlider) return;
    tween::property(hpSlider, &Slider::value, &Slider::set_value, WriteHp(), bar_slide_seconds);
}

void MonsterObj::显示血条(bool isActive) {
    // This tests the slider's value, not the HP, so the answer lags behind while a slide runs.
    if (hpSlider) hpSlider->object().set_active(isActive || hpSlider->value() < 1);
}

}  // namespace game
