-- A prop's icon at the side of the HUD. Its "Face" stays hidden until the player has come to know the prop.
local function shown(path) return { path = path, optional = true, property = "active", keys = { { 0, true } } } end

local function wiggle(from)
  return each({ 0, -14, 12, -10, 7, 0 }, function(angle, i) return { from + (i - 1) * 0.08, angle } end)
end

return {
  states = {
    LiftProp = { tracks = { shown "Face", shown "Face/Ad" } },
    LiftDouDong = {
      loop = true, length = 1.25,
      tracks = {
        shown "Face", shown "Face/Ad",
        { path = "Face", property = "rotation.z", ease = "in_out_sine", keys = wiggle(0) },
        { path = "Face", property = "scale", ease = "in_out_sine", keys = { { 0, 1 }, { 0.15, 1.14 }, { 0.5, 1 } } },
      },
    },
    LiftTime = {
      loop = true,
      tracks = {
        shown "Face", shown "Face/Time", shown "Face/Rays",
        { path = "Face/Rays", property = "rotation.z", keys = { { 0, 0 }, { 8, -360 } } },
      },
    },
  },
}
