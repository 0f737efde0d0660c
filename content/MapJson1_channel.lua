return import "MapJson1"
