-- A bridge from south to north.
return import("kit/world/ground").bridge("bridge", 0)
