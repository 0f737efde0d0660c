local site, traders = import "kit/site", import "kit/traders"

return site.building {
  BuildingTreatments { ["感叹号"] = ref "Exclamation" },
  row = "doctor", model_field = "Treatments_Obj", ring = { 0, 0, -1.85 },
  model = {
    site.part("Toadstool", "models/buildings/healer", { position = { 0, 0, 0.45 } }), site.walls({ 2.9, 2.5, 2.3 }, 0.45),
    traders.person("healer", { position = { -1.35, 0, -1.2 }, rotation = { 0, 160, 0 } }),
    site.exclamation { -1.35, 2.3, -1.2 },
  },
}
