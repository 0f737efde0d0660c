-- The scene of a world: all that it needs beside its tiles.
local stage = import "kit/stage"

local function at(x, z) return { x, stage.ground, z } end

local function resident(template, x, z)
  return with(import("map/" .. template), { position = at(x, z) })
end

return function(index)
  local world = import("kit/worlds")[index]
  local home = world.islands[1].bounds
  return {
    stage.sun(world.sun),
    stage.sea(world.sea),
    stage.cameras(),
    object "主角出生点" { position = at(0, -1), rotation = { 0, 180, 0 } },
    object "主角出生点2" { position = at(-0.6, 0.2), rotation = { 0, 180, 0 } },
    object "Map" { position = at(0, 0), CreateMap {} },
    resident("island_timers", 0, -2.6),
    resident("guide", 0, 0),
    resident("quake_wave", home.x, home.z),
  }
end
