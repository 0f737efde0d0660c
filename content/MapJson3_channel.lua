return import "MapJson3"
