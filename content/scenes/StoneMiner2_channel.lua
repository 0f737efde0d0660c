return import "scenes/StoneMiner2"
