return import "MapJson2"
