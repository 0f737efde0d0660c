return import "scenes/StoneMiner1"
