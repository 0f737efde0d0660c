-- A soldier: whoever comes close, else what threatens his barracks, else any enemy in sight, else back to his post.
local fighter = import "kit/fighter"
local on = fighter.on

return fighter.tree({ "BuildObj", "Intruder", "Threat", "Seen" }, {
  fighter.fight("$Intruder", GetTarget(on "$Intruder")),
  fighter.fight("$Threat", GetBuildMonster(on "$Threat")),
  fighter.fight("$Seen", WithinSight {
    layers = { "Enemy" }, seen = "$Seen", distance = "$CanSeeDistance", field_of_view = 360, eye_offset = { 0, 1, 0 }, target_offset = { 0, 1, 0 },
  }),
  Sequence { fighter.attack(false), GameSeek(on("$BuildObj", { arriveDistance = 3.5 })), Halt {} },
})
