/*
 * Draws the hire button and the miners' places for a mine, and passes a press on to the caller.
 * `Bind` has to run before `Refresh`, which uses the controls that it found.
 */
#include "game/panels/buildings/MinerOffer.h"

#include "engine/base/text.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "game/buildings/mines/BuildingNewines.h"
#include "game/core/GlobalFunc.h"
#include "game/data/mining/NewinesDataManager.h"
#include "game/ui/RTMono.h"

namespace game {
namespace {

// The order is that of the button's first three children, since each value serves as a child
// index.
enum Look { first_miner, priced, all_hired };

}  // namespace

void MinerOffer::Bind(const RTMono& controls, Owner owner, std::function<void()> hire) {
    下方按钮 = controls.FindGameObject("下方按钮");
    显示状态 = controls.FindGameObject("显示状态");
    下方按钮->require<Button>()->clicked.connect(std::move(owner), [hire = std::move(hire)] {
        GlobalFunc::PlayBtnSound2();
        hire();
    });
}

void MinerOffer::Refresh(const BuildingNewines& mine) const {
    const NewinesData& row = *mine.tableNewinesData;
    const int hired = mine.MinerCount();
    for (int i = 0; i < 显示状态->child_count(); ++i) 显示状态->child(i)->at("Active")->set_active(i < hired);

    // A mine with four slots shows `first_miner` at 0 hired, `priced` at 1 to 3 and `all_hired` at
    // 4, where the button is also disabled.
    const Look look = hired == 0 ? first_miner : hired < row.MinerSlots() ? priced : all_hired;
    for (const Look each : {first_miner, priced, all_hired}) 下方按钮->child(each)->set_active(each == look);
    下方按钮->require<Button>()->set_interactable(look != all_hired);
    if (look != priced) return;
    // The price list is indexed by the miners already hired: with 2 hired, "0,50,120,300" gives
    // 120. The list needs an entry for each slot, or `at` would throw.
    下方按钮->child(priced)->at("value")->require<Text>()->set_text(std::string(split(row.minerValue, ',').at(hired)));
}

}  // namespace game
