/*
 * Floats over a miner as a far tip or as a near panel with the hire button. `OnShow` stores the
 * mine and the miner, opens the panel and picks one of the two looks. A press goes through `Hire`,
 * which pays, wakes the miner and closes the panel.
 */
#include "game/panels/buildings/UIMinerTips.h"

#include "engine/animation/tween.h"
#include "game/buildings/mines/BuildingNewines.h"
#include "game/mining/miners/Miner.h"
#include "game/ui/helpers/ScreenFollower.h"

namespace game {
namespace {

constexpr float grow_seconds = 0.5f, shrink_seconds = 0.1f;

}  // namespace

void UIMinerTips::OnShow(Ref<BuildingNewines> newines, Ref<Miner> miner, bool isTips) {
    newine = std::move(newines);
    myMiner = std::move(miner);
    // Loads the prefab and binds `offer_`, so it has to come before the refresh and the choice of
    // look.
    Show();
    // The far tip doesn't show the offer, so there is nothing to refresh for it.
    if (!isTips) offer_.Refresh(*newine);
    mono()->FindGameObject("近距离界面")->set_active(!isTips);
    mono()->FindGameObject("远距离界面")->set_active(isTips);

    const Ref<Object> self = Root()->at("self");
    self->require<ScreenFollower>()->target = target;
    self->set_local_scale(0);
    tween::scale(self, 1, grow_seconds).ease(Ease::out_back);
}

void UIMinerTips::Show() {
    LoadPrefab("UI/UIMinerTips", UILayer::Canvas2DBase);
    Root()->set_sibling_index(0);
    offer_.Bind(*mono(), this, [this] { Hire(); });
    UIBaseAniDestory::Show();
}

void UIMinerTips::Hide() {
    // `Root()` is tested because there may be nothing to shrink when no prefab is loaded.
    if (Root()) tween::scale(Root()->at("self"), 0, shrink_seconds);
    UIBaseAniDestory::Hide();
}

void UIMinerTips::Hire() {
    // When the payment fails, the miner stays idle and the panel open, so the player can try
    // again.
    if (!newine || !newine->PayForMiner()) return;
    myMiner->SetBehaviorTree(true);
    Hide();
}

}  // namespace game
