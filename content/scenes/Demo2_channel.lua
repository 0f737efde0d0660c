return import "scenes/Demo2"
