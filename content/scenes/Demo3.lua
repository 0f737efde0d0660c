return import "kit/world/scene" (3)
