return import "kit/block_field"(2)
