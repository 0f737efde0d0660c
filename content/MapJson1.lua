return import "kit/world/layout" (1)
