/*
 * Keeps the owned pets by name in a saved list, and works out a skill's value from the pet's level
 * and its table row. Onpet hands the value of the pet that follows to the player, as a speed or an
 * attack bonus.
 */
#include "game/data/features/PetDataManager.h"

#include "engine/base/json.h"
#include "game/data/DataManager.h"
#include "game/data/features/SavedList.h"
#include "game/data/table/Description.h"
#include "game/mining/actors/Player.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

REGISTER_TABLE(PetDataManager);

JSON_RECORD(Pet_list, name, lv, id)

namespace {

constexpr char number_color[] = "#00FCFF";
constexpr int speed_skill = 0, attack_skill = 1;

const SavedText owned_pets("BuildingPetlist");

}  // namespace

PetDataManager::PetDataManager() {
    for (const PetData& row : mItemArray) MiningArray.add(row.pet, row);
    for (const Pet_list& pet : LoadList(owned_pets, try_from_json_text<Pet_list>)) {
        // Dropping unknown names here means that a pet loaded into mPet has a row in MiningArray,
        // which OnPetSkill relies on.
        if (MiningArray.contains(pet.name)) {
            mPet[pet.name] = pet;
        } else {
            log::warning("Skipped the saved pet \"{}\", which the table does not have", pet.name);
        }
    }
}

void PetDataManager::OnAddPet(const std::string& name, int lv, int mid) {
    if (Pet_list* owned = mPet.find(name)) {
        // For an owned pet, lv and mid are ignored: one at level 3 goes to level 4 whatever is
        // passed.
        ++owned->lv;
    } else {
        mPet.add(name, {name, lv, mid});
    }
    OnStorage();
}

void PetDataManager::OnStorage() const {
    StoreList(owned_pets, mPet.values(), to_json_text<Pet_list>);
}

std::string PetDataManager::OnPetLv(const std::string& name) const {
    return LanguagesManager::Name("level") + " " + std::to_string(mPet.at(name).lv);
}

float PetDataManager::OnPetSkill(const std::string& name) const {
    const Pet_list* owned = mPet.find(name);
    if (!owned) return 0;  // The pet that follows may have lost its record to a damaged save.
    const PetData& row = MiningArray[name];
    // With 0.1 at level 0 and 0.02 for each level, a pet at level 5 gives 0.2.
    return row.initialize + row.numerical * static_cast<float>(owned->lv);
}

std::string PetDataManager::OnPetDescribe(const std::string& name) const {
    const Description text(LanguagesManager::Name(MiningArray[name].skilltext));
    // Only the value is coloured; it takes the place of the mark between the two halves of the
    // translated text.
    return text.before + Colored(number_color, format_number(OnPetSkill(name), "0.###")) + text.after;
}

void PetDataManager::Onpet() const {
    const std::string pet = DataManager::mAccount->TotalPet();
    // With no pet following, the player's bonus is left as it was; otherwise the player must
    // already exist.
    if (pet.empty()) return;
    const int skill = DataManager::mAccount->TotalPetSkill();
    AttrObj bonus;
    if (skill == speed_skill) bonus.SpeedRate = OnPetSkill(pet);
    if (skill == attack_skill) bonus.AttackRate = OnPetSkill(pet);
    Player::Instance->SetPetAttrObj(bonus);
}

}  // namespace game
