/// Watches the save for payments of ore, gold and gems, and notes what else each paying step saved, and which amounts
/// rose in it: a kill can fall after any step.
#include "call.h"
#include "game/battle/towers/Defence.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "platform/prefs.h"
#include "run.h"

namespace drive {
namespace {

namespace prefs = platform::prefs;

// The ore of a battle has a pot of its own.
constexpr const char* currencies[] = {"TotalOrc", "battleTotalOrc", "TotalGold", "TotalGemstone"};

prefs::Values before;
Json payments = Json::array();

// An amount that was absent counts as 0.
long long number(const prefs::Values& values, std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return 0;
    if (const auto* whole = std::get_if<std::int64_t>(&found->second)) return *whole;
    const std::string* text = std::get_if<std::string>(&found->second);
    return text ? std::atoll(text->c_str()) : 0;
}

// Ore poured into a standing tower or barracks repairs it, and its health lasts as long as the battle.
bool is_repair() {
    const auto& backpack = game::GameInTheOre::Instance;
    const engine::Ref<engine::Object> target = backpack ? backpack->PourTarget() : nullptr;
    const engine::Ref<game::Defence> defence = target ? target->get<game::Defence>() : nullptr;
    return defence && defence->IsBuilt();
}

void note_payments() {
    if (prefs::all() == before) return;
    Json saved = Json::array(), rose = Json::array();
    for (const auto& [key, value] : prefs::all()) {
        const auto old = before.find(key);
        if (old == before.end() || old->second != value) saved.push_back(key);
        if (number(prefs::all(), key) > number(before, key)) rose.push_back(key);
    }
    for (const char* currency : currencies) {
        const long long paid = number(before, currency) - number(prefs::all(), currency);
        if (paid > 0)
            payments.push_back(
                {{"currency", currency}, {"amount", paid}, {"saved", saved}, {"rose", rose}, {"repair", is_repair()}});
    }
    before = prefs::all();
}

void watch_payments() {
    before = prefs::all();
    Run::current().stepped.connect(engine::no_owner, [](double) { note_payments(); });
}

const Call calls[] = {
    {"watch_payments", watch_payments},
    {"payments", [] { return std::exchange(payments, Json::array()); }},
};

}  // namespace
}  // namespace drive
