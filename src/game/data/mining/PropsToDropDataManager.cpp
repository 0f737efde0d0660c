/*
 * Draws which prop drops and builds the description shown for it. The constructor fills two weight
 * tables: both hold the two chests, and the second also holds the super pickaxe, so the other
 * kinds are never drawn here. A description is a translated sentence with figures from the row put
 * in, in a way that depends on the kind. The counts of missed chests are read from and written to
 * saved values at each call.
 */
#include "game/data/mining/PropsToDropDataManager.h"

#include "game/core/util/RandomHelper.h"
#include "game/data/Saved.h"
#include "game/data/table/Description.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

REGISTER_TABLE(PropsToDropDataManager);

namespace {

constexpr char number_color[] = "#FCCA3E";

const SavedInt missed_gem_chests("PropsToflushNumtime");
const SavedInt missed_gold_chests("PropsTogoldCointime");

}  // namespace

PropsToDropDataManager::PropsToDropDataManager() {
    for (const PropsToDropData& row : mItemArray) {
        const bool is_chest = row.id == PropKind::gold_chest || row.id == PropKind::gem_chest;
        if (is_chest) weightDict.add(row.id, row.fall);
        if (is_chest || row.id == PropKind::super_pickaxe) weightDictR.add(row.id, row.fall);
    }
}

int PropsToDropDataManager::Num_Rand() const {
    return RandomHelper::GetRanId(weightDict);
}

int PropsToDropDataManager::Num_RandR() const {
    return RandomHelper::GetRanId(weightDictR);
}

std::string PropsToDropDataManager::OnName(int id) const {
    return LanguagesManager::Name(MiningArray[id].name);
}

std::string PropsToDropDataManager::OnDescribe(int id) const {
    const PropsToDropData& prop = MiningArray[id];
    const std::string sentence = LanguagesManager::Name(prop.describs);
    // Chest sentences are returned before any number is filled in.
    if (id == PropKind::gold_chest || id == PropKind::gem_chest) return sentence;

    const std::string minutes = float_text(prop.attribute1);
    // This sentence takes two values, so it goes through format_text and not the cut at "@". The
    // percent comes first, and an attribute2 of 0.5 reads as 50.
    if (id == PropKind::rock_refresh) {
        const std::string percent = format_number(prop.attribute2 * 100, "0.###");
        return format_text(sentence, Colored(number_color, percent), Colored(number_color, minutes));
    }
    const Description text(sentence);
    // The text after the "@" is coloured along with the number here: in "Lasts @ min" the unit
    // takes the colour too, while for the remaining kinds just the number does.
    if (id == PropKind::super_pickaxe) return text.before + Colored(number_color, minutes + text.after);
    return text.before + Colored(number_color, minutes) + text.after;
}

int PropsToDropDataManager::flushNumtime() {
    return missed_gem_chests.Get();
}

void PropsToDropDataManager::SetFlushNumtime(int count) {
    missed_gem_chests.Set(count);
}

int PropsToDropDataManager::goldCointime() {
    return missed_gold_chests.Get();
}

void PropsToDropDataManager::SetGoldCointime(int count) {
    missed_gold_chests.Set(count);
}

}  // namespace game
