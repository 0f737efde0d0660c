-- The landing of a battle map.
local harbour = import "kit/harbour"

return object "Island_Boat" {
  BuildingBoat(with(harbour.ferry, { ["圈"] = ref "Ring", ["路牌"] = ref "Marker", ["提示点"] = ref "PointerTarget" })),
  harbour.ring("Ring", harbour.ring_place, "house"),
  harbour.jetty_and_boat(),
  harbour.marker "house",
  object "PointerTarget" { position = { 3.4, -1, -4.6 } },
}
