return import "kit/world/scene" (2)
