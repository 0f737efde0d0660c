local rig = import "kit/rig"

local KINDS = { "dog", "fox", "dragon" }

return object "MyPet" {
  object "Model" {
    MyPet { bet = each(KINDS, function(kind) return ref(kind) end) },
    PathAgent { stop_distance = 0.5, turn_speed = 540, height = 1 },
    DestinationSetter {},
    WalkAnimation {},
    each(KINDS, function(kind, index) return with(rig.pet(kind), { active = index == 1 }) end),
  },
}
