-- Anyone on the rig who carries a bow.
local rig = import "kit/rig"
return rig.controller(rig.clips.shoot)
