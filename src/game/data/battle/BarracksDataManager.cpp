/*
 * Registers the barracks table and parses its price and hit points into amounts.
 */
#include "game/data/battle/BarracksDataManager.h"

#include "engine/base/text.h"

namespace game {

REGISTER_TABLE(BarracksDataManager);

void BarracksData::Derive() {
    goldlong = parse_amount(gold);
    hplong = parse_amount(hp);
}

}  // namespace game
