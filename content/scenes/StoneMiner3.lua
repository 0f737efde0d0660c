return import "kit/block_field"(3)
