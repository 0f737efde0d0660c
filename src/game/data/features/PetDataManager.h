/// The kinds of pet, and those that the player owns.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

/// The saved record of an owned pet.
struct Pet_list {
    std::string name;
    int lv = 0;
    int id = 0;  ///< The kind of its skill.
};

struct PetData {
    int id = 0;
    std::string pet;        ///< Its key in the save: "pet_01".
    std::string petname;    ///< Its model and the text key of its name: "pet1".
    std::string skilltext;  ///< Text key; "@" stands for the value.
    float initialize = 0;   ///< The skill's value at level 0.
    float numerical = 0;    ///< Added by each level.
    TABLE_COLUMNS(id, pet, petname, skilltext, initialize, numerical)

    int Key() const { return id; }
};

class PetDataManager : public TableManager<PetData, PetDataManager> {
public:
    static constexpr char table[] = "pet";

    RowIndex<std::string, PetData> MiningArray;  ///< By `pet`.
    OrderedMap<std::string, Pet_list> mPet;      ///< The owned pets.

    PetDataManager();

    /// Whether the pet is owned.
    bool OnPetKey(const std::string& name) const { return mPet.contains(name); }
    /// Adds a pet, or raises an owned one by a level.
    void OnAddPet(const std::string& name, int lv, int mid);
    void OnStorage() const;

    std::string OnPetID(const std::string& name) const { return MiningArray[name].petname; }
    int OnPetid(const std::string& name) const { return mPet.at(name).id; }
    /// The translated level label.
    std::string OnPetLv(const std::string& name) const;
    float OnPetSkill(const std::string& name) const;
    std::string OnPetDescribe(const std::string& name) const;

    /// Gives the player the bonus of the pet that follows.
    void Onpet() const;
};

}  // namespace game
