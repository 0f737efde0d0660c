local monster = import("kit/fighter").monster

return {
  grunt = monster("grunt", {}),
  archer = monster("archer", { bow = true }),
  slime = monster("slime", { limbs = false, scale = 1.15 }),
  brute = monster("brute", { scale = 1.35 }),
  boss = monster("boss", { scale = 2 }),
}
