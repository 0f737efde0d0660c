return import "kit/world/layout" (2)
