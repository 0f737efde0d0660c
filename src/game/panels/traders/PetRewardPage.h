/// The page on which the visitor hands over a pet. Both of his panels have one.
#pragma once

#include <vector>

#include "game/ui/UIBase.h"

namespace game {

class PetRewardPage {
public:
    static constexpr int pet_kinds = 3;

    void FindControls(const RTMono& mono);
    /// Shows that model alone: a kind of pet, or after those the visitor himself.
    void OnGame(int num) const;
    /// Gives the player the pet of that kind, or a level if he has it, and says so. His first pet follows at once.
    void Grant(int kind) const;

private:
    Ref<Object> mMGame1, mMGame2;  ///< The badges of a raised level and of a new pet.
    std::vector<Ref<Object>> mModel;
    Ref<Text> pet_text, pet_lv, pet_skill;
};

}  // namespace game
