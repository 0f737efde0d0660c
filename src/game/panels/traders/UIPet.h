/// The pet shop's panel: lists the pets that the player owns, and lets him pick the one that follows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ui/UIBase.h"

namespace game {

class UIPet : public Panel<UIPet, UIBaseAni> {
public:
    UIPet();

    void Show() override;
    void UpdatedParameter();

private:
    /// One entry of the list.
    struct MyPetObj {
        explicit MyPetObj(const Ref<Object>& entry);

        Ref<Object> mthis;
        Ref<Object> mGuang;  ///< The glow of the pet that is being looked at.
        Ref<Object> mDui;    ///< The tick of the pet that follows.
        Ref<Text> lv;
        Ref<Image> mMe;
    };

    void FillEntry(int id, const std::string& name, int level);
    /// Shows the details of the pet in entry `id`.
    void On_petImg(const std::string& name, int id);
    /// Moves the tick to the entry that is being looked at.
    void OnDui();
    void SelectShownPet();

    Ref<Object> mNone, goObj1;  ///< The views without and with pets.
    Ref<Text> pet_name, pet_skill, mlv;
    std::vector<Ref<Object>> mModel;
    Ref<Object> pet_Count;  ///< Holds the entries...
    Ref<Object> pet_obj;    ///< ...which are copies of this.
    std::vector<MyPetObj> myGamePet;
    std::string mMyPet;           ///< The pet that is being looked at...
    std::optional<int> lasttime;  ///< ...and its entry.
};

}  // namespace game
