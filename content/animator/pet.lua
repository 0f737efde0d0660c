-- The pets.
return import("kit/rig").pet_controller()
