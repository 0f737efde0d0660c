/// The player's currencies, levels and progress. It keeps no copies: every value is read from and written to the save
/// at once.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/base/amount.h"
#include "engine/scene/ref.h"
#include "game/core/prelude.h"
#include "game/data/Saved.h"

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
    /// The scripted first props (`PropKind`s) that have dropped and are not yet taken. Not saved: a gift counts as
    /// given only when it is taken, so one that the game ends on is offered again.
    std::set<int> giftsOut;

    /// Loads the defaults.
    void Init();
    /// Empties the battle pot into the home pot.
    void BattleOver();
    /// Saves the level of something on the map, except during a battle.
    void SetBuildObjUnLock(const std::string& key, int level);

    Amount TotalOre() const;  ///< The pot in use: the battle pot from boarding the boat until its pile is collected.
    void SetTotalOre(Amount value);
    Amount HomeTotalOre() const { return SavedAmount("TotalOrc").Get(); }
    void SetHomeTotalOre(Amount value) { SavedAmount("TotalOrc").Set(value); }
    Amount battleTotalOrc() const { return SavedAmount("battleTotalOrc").Get(); }
    void SetBattleTotalOrc(Amount value) { SavedAmount("battleTotalOrc").Set(value); }
    Amount TotalGold() const { return SavedAmount("TotalGold").Get(); }
    void SetTotalGold(Amount value) { SavedAmount("TotalGold").Set(value); }
    Amount TotalGemstone() const { return SavedAmount("TotalGemstone").Get(); }
    void SetTotalGemstone(Amount value) { SavedAmount("TotalGemstone").Set(value); }

    // Equipment levels. A level beyond the table is ignored, and a rise is reported.
    int WeaponData_LV() const;
    void SetWeaponData_LV(int value);
    int CorseletData_LV() const;  ///< Body armour.
    void SetCorseletData_LV(int value);
    int CorseletData_LV_Island() const;  ///< Island armour.
    void SetCorseletData_LV_Island(int value);

    // First steps.
    /// 1 once the starting money has been granted.
    int FirstEnterGame() const;
    void SetFirstEnterGame(int value) { SavedInt("FirstEnterGame").Set(value); }
    /// 1 once the player has sailed to a battle.
    int FirstGoBattle() const { return SavedInt("FirstGoBattle").Get(); }
    void SetFirstGoBattle(int value) { SavedInt("FirstGoBattle").Set(value); }
    /// The tutorial step.
    int NewCount() const { return SavedInt("TheNoviceWho_NUmc").Get(); }
    void SetNewCount(int value) { SavedInt("TheNoviceWho_NUmc").Set(value); }

    // The pet that follows the player.
    /// Its name, or empty.
    std::string TotalPet() const { return SavedText("TotalPet").Get(); }
    void SetTotalPet(const std::string& value) { SavedText("TotalPet").Set(value); }
    /// 0 speed, 1 attack, 2 neither.
    int TotalPetSkill() const { return SavedInt("TotalPetSkill").Get(); }
    void SetTotalPetSkill(int value) { SavedInt("TotalPetSkill").Set(value); }

    // The visitor's task.
    /// Its kind.
    int mMysteriousCount() const { return SavedInt("mMysterious_mMineRockB").Get(); }
    void SetMysteriousCount(int value) { SavedInt("mMysterious_mMineRockB").Set(value); }
    /// Its target.
    int MysteriousGold() const { return SavedInt("mMysterious_UIGold").Get(); }
    void SetMysteriousGold(int value) { SavedInt("mMysterious_UIGold").Set(value); }
    /// Its progress.
    int MysteriousGoldNum() const { return SavedInt("mMysterious_UIGoldNum").Get(); }
    void SetMysteriousGoldNum(int value) { SavedInt("mMysterious_UIGoldNum").Set(value); }
    /// The pet that it wins.
    int MyPetCount() const;
    void SetMyPetCount(int value) { SavedInt("mMysterious_MyPetCount").Set(value); }
    bool Mysterious_Open() const { return SavedFlag("Mysterious_Open").Get(); }
    void SetMysterious_Open(bool value) { SavedFlag("Mysterious_Open").Set(value); }
    bool Mysterious_stop() const { return SavedFlag("MysteriousEnd_stop").Get(); }
    void SetMysterious_stop(bool value) { SavedFlag("MysteriousEnd_stop").Set(value); }
    /// When it began, in Unix seconds.
    std::int64_t Mysterious_currenttime() const { return SavedTime("Mysterious_currenttime").Get(); }
    void SetMysterious_currenttime(std::int64_t value) { SavedTime("Mysterious_currenttime").Set(value); }

    // Steps of the first, scripted drops of props. The super pickaxe's (`mAndaxe`), the refresh's (`mAndaxe1`) and the
    // double ore's (`mAndaxe2`) are set when the gift is taken.
    int mAndaxe() const { return SavedInt("mAndaxe").Get(); }
    void SetAndaxe(int value) { SavedInt("mAndaxe").Set(value); }
    int mAndaxe1() const { return SavedInt("mAndaxe1").Get(); }
    void SetAndaxe1(int value) { SavedInt("mAndaxe1").Set(value); }
    int mAndaxe2() const { return SavedInt("mAndaxe2").Get(); }
    void SetAndaxe2(int value) { SavedInt("mAndaxe2").Set(value); }
    int mAndaxegold() const { return SavedInt("mAndaxegold").Get(); }
    void SetAndaxegold(int value) { SavedInt("mAndaxegold").Set(value); }
    /// The gem chest: 1 dropped, 2 taken.
    int mAndaxediem() const { return SavedInt("mAndaxediem").Get(); }
    void SetAndaxediem(int value) { SavedInt("mAndaxediem").Set(value); }

    // Kept in the save, with no part in the game.
    std::string Name() const { return SavedText("Name", mData.Name).Get(); }
    void SetName(const std::string& value) { SavedText("Name").Set(value); }
    int TotalGem() const { return SavedInt("TotalGem", mData.TotalGem).Get(); }
    void SetTotalGem(int value) { SavedInt("TotalGem").Set(value); }
    int Level() const { return SavedInt("Level").Get(); }
    void SetLevel(int value) { SavedInt("Level").Set(value); }

private:
    AccountData mData;
};

}  // namespace game
