return import "scenes/Demo1"
