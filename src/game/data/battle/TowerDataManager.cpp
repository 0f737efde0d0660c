/*
 * Registers the "Tower" table and turns each row's three text amounts into numbers.
 */
#include "game/data/battle/TowerDataManager.h"

#include "engine/base/text.h"

namespace game {

REGISTER_TABLE(TowerDataManager);

void TowerData::Derive() {
    Goldlong = parse_amount(Gold);
    hplong = parse_amount(hp);
    attlong = parse_amount(att);
}

}  // namespace game
