return import "scenes/StoneMiner3"
