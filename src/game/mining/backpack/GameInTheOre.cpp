/*
 * Runs the player's backpack, whose blocks stand for the account's ore. OnTotalOre_Num is where
 * the other block methods end up: it works out what a block is worth, shows the blocks and saves
 * their number. Gains are summed for a moment and then handed to the HUD in one call. A pour is a
 * chain of delayed calls to On_putIn, each passing one batch to the receiver registered under the
 * building's name and scheduling the next while the pour goes on.
 */
#include "game/mining/backpack/GameInTheOre.h"

#include <map>

#include "engine/assets/fields.h"
#include "engine/base/text.h"
#include "engine/scene/delayed_call.h"
#include "game/core/sound/SoundManager.h"
#include "game/data/DataManager.h"
#include "game/data/Saved.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"
#include "game/data/features/PetDataManager.h"
#include "game/mining/actors/MyPet.h"
#include "game/mining/actors/Player.h"
#include "game/mining/drops/ObjPool.h"
#include "game/mining/drops/Pick_up_the_input.h"
#include "game/ui/hud/UIOre.h"
#include "game/world/guide/UINewhand.h"
#include "platform/input.h"
#include "platform/prefs.h"

namespace game {

REGISTER_COMPONENT(GameInTheOre);

namespace {

constexpr float hand_over_seconds = 0.1f, pour_tick_seconds = 0.1f;
constexpr Amount rising_from = 20, doubling_from = 1000;  // Sizes of a whole pour.
constexpr Amount last_small_batch = 6, large_batch = 100, numqian = 2;
constexpr int kill_task = 4;  // Of the visitor's kinds of task.
const Vec3 stacks_offset{-0.072f, -0.6f, 0.39f};
const Vec3 pet_offset{0, 1.5f, 0};

// Route objects are static in several source files, and the order in which those are constructed
// is not fixed. A static inside a function exists from its first use, whichever file comes first.
auto& Routes() {
    static std::map<std::string, std::function<void(Amount)>> routes;
    return routes;
}

SavedAmount SavedBlocks() {
    return SavedAmount("Rock_Backpack_num");
}

Amount TotalOre() {
    return DataManager::mAccount->TotalOre();
}

int BlocksOfWeaponLevel() {
    const int rows = WeaponLevel1DataManger::Instance().Onknapsack(DataManager::mAccount->WeaponData_LV());
    // With 2 extra rows this gives 42 + 6 * 2 = 54 blocks.
    return BlockStacks::base_blocks + BlockStacks::stack_count * rows;
}

void CountKill(MonsterObj& dead) {
    Account& account = *DataManager::mAccount;
    if (dead.isEnemy && account.mMysteriousCount() == kill_task)
        account.SetMysteriousGoldNum(account.MysteriousGoldNum() + 1);
}

}  // namespace

GameInTheOre::Route::Route(const char* name, std::function<void(Amount)> receive) {
    // A second route under the same name replaces the first.
    Routes()[name] = std::move(receive);
}

void GameInTheOre::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields.required("kong", kong);
    fields.required("mParent", mParent);
    fields.required("GetGoldEff", GetGoldEff);
}

void GameInTheOre::on_create() {
    Instance = this;
    intheore1 = instantiate(BlockStacks::template_path, mParent);
    intheore1->reset_placement();
    intheore1->set_local_position(stacks_offset);
    intheore = intheore1->at("KongMove");
    FindDropTemplates();
    stacks.Build(intheore1, BlocksOfWeaponLevel());
    MonsterObj::OnAnyDeath(this, CountKill);
}

void GameInTheOre::FindDropTemplates() {
    mGold = intheore1->find("Goldcoin");
    mHp = intheore1->find("bloodbottle");
    m_masonry = intheore1->find("masonry");
    m_purse = intheore1->find("purse");
    m_Rock2 = intheore1->find("m_Rock2");
    Prefab_diamond = intheore1->find("diamond");
    Prefab_diamond1 = intheore1->find("diamond1");
    m_Pointer = intheore1->find("m_Pointer");
    for (std::size_t i = 0; i < RockFall.size(); ++i)
        RockFall[i] = intheore1->find(fmt::format("stone2/stone{}", i + 1));
}

// The player is switched on anew in each scene, where another pot of ore may be in use and the weapon may have grown.
void GameInTheOre::on_enable() {
    // The blocks are resized before the refresh at the end, which limits the shown number to the
    // blocks there are.
    背包长度();
    一块多少价值 = 0;
    UIOre::I().OnFlushRock(0);
    背包刷新();
}

void GameInTheOre::update() {
    if (!b_xin || !platform::input::touch_began()) return;
    b_xin = false;
    UINewhand::I().Hide();
}

// The blocks.

Amount GameInTheOre::Rock_Backpack_num() {
    return SavedBlocks().Get();
}

void GameInTheOre::OnTotalOre_Num(Amount gold) {
    if (gold != 0) {
        // With 100 ore and 20 blocks, a block is worth 5. A later call with 0 and 60 ore left then
        // shows 12.
        一块多少价值 = TotalOre() / gold;
        // The upgrade flag is cleared as it is read, so one upgrade resizes once. This has to come
        // before the clamp below, which uses the new size.
        if (std::exchange(WeaponLevel1DataManger::Instance().武器升级啦, false)) 背包长度();
    }
    const int shown = std::clamp((gold != 0 ? gold : BlocksForOreLeft()).to_int(), 0, stacks.Size());
    stacks.Show(shown);
    // The clamped number is saved, so a full backpack stays at its block count however often one
    // more is added.
    SavedBlocks().Set(shown);
    stacks.OnRock_Backpack_position(shown);
}

Amount GameInTheOre::BlocksForOreLeft() const {
    const Amount ore = TotalOre();
    // Without a known worth, each ore counts as one block. A negative amount passes through here
    // and is clamped to 0 by the caller.
    if (ore <= 0 || 一块多少价值 <= 0) return ore;
    // Some ore left shows at least one block, even when it is less than a block is worth.
    return std::max(ore / 一块多少价值, Amount(1));
}

void GameInTheOre::背包矿石增加() {
    OnTotalOre_Num(Rock_Backpack_num() + 1);
}

void GameInTheOre::背包刷新() {
    // If the saved number is 0, this takes the other path of OnTotalOre_Num, so a player with ore
    // but no saved blocks still gets some shown.
    OnTotalOre_Num(std::min(TotalOre(), Rock_Backpack_num()));
}

void GameInTheOre::背包长度() {
    stacks.Resize(BlocksOfWeaponLevel());
}

// Gains.

void GameInTheOre::On_Zhuan(Amount num_gold) {
    LinShi_Rock += num_gold;
    // The first gain schedules the hand-over and later ones just add to the sum.
    if (!std::exchange(LinShi_Bool, true)) call_after(hand_over_seconds, this, [this] { Time_Rock(); });
}

void GameInTheOre::Time_Rock() {
    // The flag is cleared and the sum emptied before the HUD is called, so a gain made during that
    // call starts a new round and is not lost.
    LinShi_Bool = false;
    UIOre::I().OnFlushRock(std::exchange(LinShi_Rock, 0));
}

void GameInTheOre::On_Gold(Amount num_gold, Amount owed) {
    LinShi_Gold += num_gold;
    LinShi_GoldOwed += owed;
    if (!std::exchange(LinShi_Bool_gold, true)) call_after(hand_over_seconds, this, [this] { Time_Gold(); });
}

void GameInTheOre::Time_Gold() {
    LinShi_Bool_gold = false;
    // Both sums are emptied together, so the owed part reaches the HUD with the gold it belongs
    // to.
    UIOre::I().LandGold(std::exchange(LinShi_Gold, 0), std::exchange(LinShi_GoldOwed, 0));
}

void GameInTheOre::On_Gold_Time(Amount glod, const Ref<Object>& tran, const Ref<Object>& tran1) {
    SoundManager::Instance().PlaySound("Gold");
    ObjPool::Instance().Get_gold(tran->position())->add<Pick_up_the_input>()->OnGold(glod, tran1, object());
}

void GameInTheOre::OnEffGold() {
    GetGoldEff->replay();
}

// Pouring.

void GameInTheOre::OnPutInto(Amount num, const Ref<Object>& architecture, const std::string& name, bool) {
    // Ore from mines and rewards comes without blocks, and an empty backpack pours nothing.
    if (Rock_Backpack_num() < 1) OnTotalOre_Num(0);
    // There is one set of pour state, so a new pour takes the place of the last one's building,
    // name and amount.
    Architecture = architecture;
    Architecture_name = name;
    Architecture_num = num;
    Architecture_bool = true;
    deduct = degree = 1;
    // A pour of 19 goes one by one, 20 to 999 rises, and 1000 or more doubles.
    betlinShi = num < rising_from ? Batches::single : num < doubling_from ? Batches::rising : Batches::doubling;
    call_after(pour_tick_seconds, this, [this] { On_putIn(); });
}

Amount GameInTheOre::NextBatch() {
    // Doubled before use, so a doubling pour starts with 2 * 2 = 4, then 8, then 16. A rising one
    // goes 2, 3, 4, 5, 6 and then 100 at a time. The caller cuts each batch to what is left: a
    // pour of 50 ends with 30 after those first five.
    degree *= 2;
    if (betlinShi == Batches::doubling) return numqian * degree;
    if (betlinShi == Batches::rising) return deduct >= last_small_batch ? large_batch : deduct + 1;
    return 1;
}

void GameInTheOre::On_putIn() {
    // Tested at each tick, since the ore, the blocks or the building may have gone since the last
    // one. Returning here schedules nothing, which ends the chain.
    if (Architecture_num < 1 || Rock_Backpack_num() < 1 || TotalOre() < 1 || !Architecture) return;
    SoundManager::Instance().PlaySound("Rock_mps");
    // A copy, because the receiver may start another pour.
    const Amount batch = deduct = std::min({NextBatch(), Architecture_num, TotalOre()});
    // Taken off before the receiver runs. If that starts another pour, the amount is already the
    // new one's and must not be reduced by this batch.
    Architecture_num -= batch;

    ObjPool::Instance().Get(kong->position())->add<Pick_up_the_input>()->OnRock(Architecture);
    if (const auto route = Routes().find(Architecture_name); route != Routes().end()) {
        route->second(batch);
    } else {
        log::error("Nothing takes the ore that is poured into \"{}\"", Architecture_name);
    }
    UIOre::I().OnFlushRock(-batch);

    // The flag is read here, after the batch, and not on entry. That is why Off_Architecture lets
    // a batch that is already scheduled go through.
    if (Architecture_num == 0) Architecture_bool = false;
    if (Architecture_bool) call_after(pour_tick_seconds, this, [this] { On_putIn(); });
}

// The pet.

void GameInTheOre::OnPet() {
    const std::string name = DataManager::mAccount->TotalPet();
    if (name.empty()) return;
    // A saved name that the table doesn't know is reported, and no pet is made.
    if (!PetDataManager::Instance().MiningArray.contains(name))
        return platform::prefs::report_unreadable("TotalPet", "names no pet");
    // The pet outlives the scene, so later calls skip this and just put it back by the player.
    if (!Pet) {
        Pet = instantiate("map/MyPet");
        Pet->keep_across_scenes();
        const PetDataManager& pets = PetDataManager::Instance();
        const std::string id = pets.OnPetID(name);  // "pet1"
        pets.Onpet();
        // Ids count from 1 and the selection from 0: "pet1" is cut after the "t" to "1" and
        // selects 0.
        Pet->at("Model")->require<MyPet>()->OnpetSelect(parse_int(id.substr(id.find('t') + 1)) - 1);
    }
    ResetPetPos();
}

void GameInTheOre::ResetPetPos() {
    if (!Pet) return;
    Pet->set_position(Player::Instance->modelObj->position() + pet_offset);
    Pet->set_active(false);
    // The model has a place of its own under the pet. Without this it would keep its distance from
    // the root that was just moved.
    Pet->at("Model")->set_local_position(Vec3(0));
}

void GameInTheOre::PetShow() {
    if (Pet) Pet->set_active(true);
}

}  // namespace game
