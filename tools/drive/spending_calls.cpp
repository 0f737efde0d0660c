/// Watches the save for payments, and notes what else each paying step saved: a kill can fall after any step.
#include "call.h"
#include "game/buildings/shop/BuildingShop.h"
#include "game/mining/actors/Player.h"
#include "platform/prefs.h"
#include "run.h"

namespace drive {
namespace {

namespace prefs = platform::prefs;

constexpr const char* currencies[] = {"TotalOrc", "TotalGold", "TotalGemstone"};

prefs::Values before;
Json payments = Json::array();

long long balance(const prefs::Values& values, const char* currency) {
    const auto found = values.find(currency);
    const std::string* text = found != values.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return text ? std::atoll(text->c_str()) : 0;
}

bool is_at_shop() {
    constexpr float reach = 5;
    const auto& shop = game::BuildingShop::Instance;
    return shop && distance(shop->object().position(), game::Player::Instance->modelObj->position()) < reach;
}

void note_payments() {
    if (prefs::all() == before) return;
    Json saved = Json::array();
    for (const auto& [key, value] : prefs::all()) {
        const auto old = before.find(key);
        if (old == before.end() || old->second != value) saved.push_back(key);
    }
    for (const char* currency : currencies) {
        const long long paid = balance(before, currency) - balance(prefs::all(), currency);
        if (paid > 0)
            payments.push_back({{"currency", currency}, {"amount", paid}, {"saved", saved}, {"at_shop", is_at_shop()}});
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
