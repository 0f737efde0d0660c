/*
 * Hands out a pet and fills the page that announces it. FindControls has to run before the other
 * methods, because they write through the controls that it finds. Grant changes the pet data first
 * and then reads level and description back from it, so the page tells the state after the gift.
 */
#include "game/panels/traders/PetRewardPage.h"

#include "engine/canvas/text.h"
#include "game/data/DataManager.h"
#include "game/data/features/PetDataManager.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/panels/traders/ShowOnly.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

namespace {

// The account is written first, because the calls after it are not told which pet was chosen.
void MakeFollower(const std::string& key, int kind) {
    DataManager::mAccount->SetTotalPet(key);
    DataManager::mAccount->SetTotalPetSkill(kind);
    GameInTheOre::Instance->OnPet();
    PetDataManager::Instance().Onpet();
    GameInTheOre::Instance->PetShow();
}

}  // namespace

void PetRewardPage::FindControls(const RTMono& mono) {
    mMGame1 = mono.FindGameObject("等级提上");
    mMGame2 = mono.FindGameObject("新宠物");
    mModel = mono.FindGameObjectArray("宠物模型");
    pet_text = mono.Find<Text>("解锁新宠物");
    pet_lv = mono.Find<Text>("宠物等级");
    pet_skill = mono.Find<Text>("宠物技能");
}

void PetRewardPage::OnGame(int num) const {
    ShowOnly(mModel, num);
}

void PetRewardPage::Grant(int kind) const {
    PetDataManager& pets = PetDataManager::Instance();
    // Kinds count from zero and keys from one: kind 0 is "pet_01", kind 2 is "pet_03".
    const std::string key = "pet_0" + std::to_string(kind + 1);
    // Asked before the pet is added, since afterwards a new pet would count as owned too.
    const bool owned = pets.OnPetKey(key);
    pets.OnAddPet(key, 1, kind);

    OnGame(kind);
    mMGame1->set_active(owned);
    mMGame2->set_active(!owned);
    pet_text->set_text(LanguagesManager::Name(owned ? "petup" : "newpet"));
    pet_lv->set_text(pets.OnPetLv(key));
    pet_skill->set_text(pets.OnPetDescribe(key));

    AnalyticDataHelper::SetMysteriouspet_get(key);
    // The report has always run the level's name and number together.
    AnalyticDataHelper::SetMysteriouspet_getlv(key,
                                               LanguagesManager::Name("level") + std::to_string(pets.mPet.at(key).lv));
    // An empty name means that no pet follows yet; otherwise the player's own choice stands.
    if (DataManager::mAccount->TotalPet().empty()) MakeFollower(key, kind);
}

}  // namespace game
