local soldier = import("kit/fighter").soldier

return { soldier = soldier("soldier", {}), bowman = soldier("bowman", { bow = true }) }
