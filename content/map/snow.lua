return import("kit/world/ground").theme "snow"
