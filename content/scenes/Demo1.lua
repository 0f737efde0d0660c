return import "kit/world/scene" (1)
