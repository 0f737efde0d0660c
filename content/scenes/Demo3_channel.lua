return import "scenes/Demo3"
