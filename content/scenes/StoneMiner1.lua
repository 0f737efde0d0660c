return import "kit/block_field"(1)
