-- The dock at home.
local site, harbour = import "kit/site", import "kit/harbour"

local nod = { property = "position.y", relative = true, ease = "in_out_sine", keys = { { 0, 0 }, { 0.4, 0.5 }, { 0.8, 0 } } }

return site.building {
  BuildingBoatHome(with(harbour.ferry, {
    ["圈"] = ref "Ring", ["提示"] = ref "Marker", ["箭头"] = ref "Arrow", target = ref "Entries",
  })),
  row = "boat", model_field = "BoatHome", model = harbour.jetty_and_boat(),
  zone = { center = { 0, 0.75, 0.7 }, size = { 3.6, 1.5, 2.2 } }, -- Clear of the ring that appears afterwards.
  harbour.ring("Ring", harbour.ring_place, "boat", { active = false }),
  harbour.marker("sword", { active = false }),
  site.part("Arrow", "models/items/arrow", {
    active = false, position = { 0, 0.8, harbour.ring_place[3] },
    Animator { controller = { states = { MoveY = { loop = true, tracks = { nod } } } } },
  }),
  object "Entries" { position = { 0, 2.4, -1 } },
}
