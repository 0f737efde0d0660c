/// The player's currencies, levels and progress. It keeps no copies: every value is read from and written to the save
/// at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/amount.h"
#include "engine/scene/ref.h"
#include "game/core/prelude.h"

namespace game {

class TheNoviceWho;

/// The defaults of a new account.
struct AccountData {
    std::string Name;
    int TotalGem = 0;
};

/// Reached as `DataManager::mAccount`. Currencies usually change through the HUD, which also shows them.
class Account {
public:
    /// The tutorial's groups of rocks, which add themselves. Not saved.
    std::vector<Ref<TheNoviceWho>> theNoviceWhos;

    /// Loads the defaults.
    void Init();
    /// Empties the battle pot into the home pot.
    void BattleOver();
    /// Saves the level of something on the map, except during a battle.
    void SetBuildObjUnLock(const std::string& key, int level);

    Amount TotalOre() const;  ///< The pot in use: the battle pot from boarding the boat until its pile is collected.
    void SetTotalOre(Amount value);
    Amount HomeTotalOre() const;
    void SetHomeTotalOre(Amount value);
    Amount battleTotalOrc() const;
    void SetBattleTotalOrc(Amount value);
    Amount TotalGold() const;
    void SetTotalGold(Amount value);
    Amount TotalGemstone() const;
    void SetTotalGemstone(Amount value);

    // Equipment levels. A level beyond the table is ignored, and a rise is reported.
    int WeaponData_LV() const;
    void SetWeaponData_LV(int value);
    int CorseletData_LV() const;  ///< Body armour.
    void SetCorseletData_LV(int value);
    int CorseletData_LV_Island() const;  ///< Island armour.
    void SetCorseletData_LV_Island(int value);

    // First steps.
    int FirstEnterGame() const;  ///< 1 once the starting money has been granted.
    void SetFirstEnterGame(int value);
    int FirstGoBattle() const;  ///< 1 once the player has sailed to a battle.
    void SetFirstGoBattle(int value);
    int NewCount() const;  ///< The tutorial step.
    void SetNewCount(int value);

    // The pet that follows the player.
    std::string TotalPet() const;  ///< Its name, or empty.
    void SetTotalPet(const std::string& value);
    int TotalPetSkill() const;  ///< 0 speed, 1 attack, 2 neither.
    void SetTotalPetSkill(int value);

    // The visitor's task.
    int mMysteriousCount() const;  ///< Its kind.
    void SetMysteriousCount(int value);
    int MysteriousGold() const;  ///< Its target.
    void SetMysteriousGold(int value);
    int MysteriousGoldNum() const;  ///< Its progress.
    void SetMysteriousGoldNum(int value);
    int MyPetCount() const;  ///< The pet that it wins.
    void SetMyPetCount(int value);
    bool Mysterious_Open() const;
    void SetMysterious_Open(bool value);
    bool Mysterious_stop() const;
    void SetMysterious_stop(bool value);
    std::int64_t Mysterious_currenttime() const;  ///< When it began, in Unix seconds.
    void SetMysterious_currenttime(std::int64_t value);

    // Steps of the first, scripted drops of props.
    int mAndaxe() const;
    void SetAndaxe(int value);
    int mAndaxe1() const;
    void SetAndaxe1(int value);
    int mAndaxe2() const;
    void SetAndaxe2(int value);
    int mAndaxegold() const;
    void SetAndaxegold(int value);
    int mAndaxediem() const;  ///< The gem chest: 1 dropped, 2 taken.
    void SetAndaxediem(int value);

    // Kept in the save, with no part in the game.
    std::string Name() const;
    void SetName(const std::string& value);
    int TotalGem() const;
    void SetTotalGem(int value);
    int Level() const;
    void SetLevel(int value);

private:
    AccountData mData;
};

}  // namespace game
