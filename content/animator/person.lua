-- Anyone on the rig who strikes with what is in their hand.
local rig = import "kit/rig"
return rig.controller(rig.clips.swing, rig.clips.swing_walking)
