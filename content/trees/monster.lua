-- A monster of a wave or a raid: whoever comes close, else the player in sight, else a building, else the player anywhere.
local fighter = import "kit/fighter"
local on = fighter.on

return fighter.tree({ "Intruder", "Player", "Building" }, {
  fighter.fight("$Intruder", GetTarget(on "$Intruder")),
  fighter.fight("$Player", GetPlayerTarget(on "$Player"),
    WithinSight { target = "$Player", distance = "$CanSeeDistance", field_of_view = 360, eye_offset = { 0, 1, 0 }, target_offset = { 0, 1, 0 } }),
  fighter.besiege "$Building",
  fighter.fight("$Player", GetPlayerTarget(on "$Player")),
  Sequence { fighter.attack(false), Halt {} },
})
