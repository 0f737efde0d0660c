-- The plants of the outer islands are a shade warmer, cooler or paler than those at home.
return import("kit/world/ground").theme("meadow", {
  mMaterial2 = { "#FFE3A8" }, mMaterial0 = { "#D2F0FF" }, mMaterial1 = { "#F4FFC4" },
})
