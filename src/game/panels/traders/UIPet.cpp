/*
 * Lists the owned pets and makes the chosen one the follower. UpdatedParameter fills one entry for
 * each pet; a press on an entry goes to On_petImg, which notes the pet in mMyPet and its entry in
 * lasttime, and SelectShownPet turns that pet into the follower. Being looked at and following are
 * separate states, marked by the glow and the tick. An entry's number is its place in the list and
 * not the pet's kind, which KindOf derives from the pet's id.
 */
#include "game/panels/traders/UIPet.h"

#include "engine/base/text.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/buildings/traders/BuildingPet.h"
#include "game/core/GlobalFunc.h"
#include "game/data/DataManager.h"
#include "game/data/features/PetDataManager.h"
#include "game/mining/actors/MyPet.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/panels/traders/ShowOnly.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

namespace {

PetDataManager& Pets() {
    return PetDataManager::Instance();
}

/// The index of a pet's picture, model and skill: 0 for the model "pet1".
int KindOf(const std::string& name) {
    // The number follows the 't': "pet3" splits into "pe" and "3", which gives 2.
    return parse_int(split(Pets().OnPetID(name), 't').at(1)) - 1;
}

}  // namespace

UIPet::MyPetObj::MyPetObj(const Ref<Object>& entry)
    : mthis(entry),
      mGuang(entry->at("Guang")),
      mDui(entry->at("Dui")),
      lv(entry->at("img/Text")->require<Text>()),
      mMe(entry->at("Cchong")->require<Image>()) {}

UIPet::UIPet() {
    LoadPrefab("UI/UIPet", UILayer::Canvas2DBase);
    mNone = mono()->FindGameObject("没有宠物");
    goObj1 = mono()->FindGameObject("宠物界面");
    pet_name = mono()->Find<Text>("选中的宠物名字");
    pet_skill = mono()->Find<Text>("选中的宠物技能");
    mlv = mono()->Find<Text>("等级");
    mModel = mono()->FindGameObjectArray("宠物模型");
    pet_Count = mono()->FindGameObject("宠物目录");
    pet_obj = mono()->FindGameObject("宠物子物体");
    BindButton("选中宠物", [this] { SelectShownPet(); });
    for (const char* close : {"关闭", "没有宠物关闭"}) BindButton(close, [this] { Hide(); });
}

void UIPet::Show() {
    UIBaseAni::Show();
    UpdatedParameter();
}

void UIPet::UpdatedParameter() {
    const auto& owned = Pets().mPet;
    mNone->set_active(owned.empty());
    goObj1->set_active(!owned.empty());
    while (myGamePet.size() < owned.size()) myGamePet.emplace_back(pet_obj->duplicate(pet_Count));
    // Entry n shows the nth pet of mPet, counted from zero.
    int id = 0;
    for (const auto& [name, pet] : owned) FillEntry(id++, name, pet.lv);
    // A damaged save may name a follower that is not owned.
    if (!lasttime && !owned.empty()) On_petImg(owned.begin()->first, 0);
}

void UIPet::FillEntry(int id, const std::string& name, int level) {
    const MyPetObj& entry = myGamePet[id];
    entry.mthis->set_name(name);
    entry.mthis->set_active(true);
    entry.lv->set_text("lv." + std::to_string(level));
    entry.mMe->set_picture(BuildingPet::Instance->mMypet.at(KindOf(name)));
    Signal<>& clicked = entry.mthis->require<Button>()->clicked;
    // Entries are reused at each refresh. Without this the old handlers would stay, and one press
    // would run them all.
    clicked.clear();
    // Name and number are captured by value, as the handler outlives this call.
    clicked.connect(this, [this, name, id] {
        GlobalFunc::PlayBtnSound();
        On_petImg(name, id);
    });
    const bool follows = name == DataManager::mAccount->TotalPet();
    entry.mDui->set_active(follows);
    // Each refresh thus turns to the follower. It also sets lasttime, which keeps UpdatedParameter
    // from falling back on the first pet.
    if (follows) On_petImg(name, id);
}

void UIPet::On_petImg(const std::string& name, int id) {
    mMyPet = name;
    // The texts are written even for the entry already shown, since its level may have risen.
    mlv->set_text(Pets().OnPetLv(name));
    pet_name->set_text(LanguagesManager::Name(Pets().OnPetID(name)));
    pet_skill->set_text(Pets().OnPetDescribe(name));
    // Needed for the glow as well: with the old and the new entry the same, the lines below would
    // light it and put it out again.
    if (id == lasttime) return;
    ShowOnly(mModel, KindOf(name));
    myGamePet[id].mGuang->set_active(true);
    // At the first choice there is no earlier entry to darken.
    if (lasttime) myGamePet[*lasttime].mGuang->set_active(false);
    lasttime = id;
}

void UIPet::OnDui() {
    // An empty lasttime equals no number, so all ticks would go off.
    for (int id = 0; id < std::ssize(myGamePet); ++id) myGamePet[id].mDui->set_active(id == lasttime);
}

void UIPet::SelectShownPet() {
    Account& account = *DataManager::mAccount;
    if (account.TotalPet() == mMyPet) return;
    // Pet and skill are stored together and ahead of the calls below, some of which are not told
    // the choice.
    account.SetTotalPet(mMyPet);
    account.SetTotalPetSkill(KindOf(mMyPet));
    OnDui();
    if (MyPet::Instance) MyPet::Instance->OnpetSelect(KindOf(mMyPet));
    Pets().Onpet();
    GameInTheOre::Instance->OnPet();
    GameInTheOre::Instance->PetShow();
    if (BuildingPet::Instance) BuildingPet::Instance->OnAnaPer();
}

}  // namespace game
