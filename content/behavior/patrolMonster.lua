-- A lair's monster: it walks its round until the player sets foot on its island.
local fighter = import "kit/fighter"

return fighter.tree({ "Player" }, {
  fighter.fight("$Player", GetHomePlayerTarget(fighter.on "$Player")),
  Sequence { fighter.attack(false), GetHomeMonsterPactrol { selfObj = "$Self" } },
})
