return import "kit/world/layout" (3)
