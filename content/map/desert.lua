return import("kit/world/ground").theme "desert"
