local site, traders = import "kit/site", import "kit/traders"

return site.building {
  BuildingPet { mMypet = traders.pet_pictures },
  row = "pets_room", model_field = "Pet_Obj", ring = { -0.17, 0, -2.12 },
  model = { site.part("Kennel", "models/buildings/pet_shop"), site.walls({ 3.3, 2.5, 2.1 }, 0.1) },
}
