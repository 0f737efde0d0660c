-- A bridge from west to east.
return import("kit/world/ground").bridge("bridge_across", 90)
