-- The second world: a long dune from east to west, with the quarry to the north. docs/worlds.md has the legend.
return {
  theme = "desert",
  mine = "mine2",
  sun = { sky = "#A9A8B2", shadow = "#C4A9B4" },
  sea = { deep = "#1FB8CC", shallow = "#93EFE0" },
  drawing = [[
    .   .   .   .   #   #   #   #   .   .   .   .   .   .
    .   .   .   .   #   #   #   #   .   .   .   .   .   .
    .   J   .   .   #   #   #   #   .   .   .   .   .   .
    r   L   C   .   g   p   A   g   .   .   .   .   .   .
    g   p   r   .   .   |5  .   .   .   .   .   .   .   .
    .   |7  .   .   V4  p4  g1+ .   r2  R6  .   .   U   .
    R8  p6  B7  P5  r1  r   H   r   M2  r3  .   K   p   .
    g8+ r6  r5  p5  p4  S   @   r   p1  p3  -4  p   p   *
    .   .   .   g5+ T4  p   r   W1  D3  Q3  .   .   R9  .
    .   .   .   .   X4+ .   p2  g2+ .   .   .   .   .   .
    .   .   .   .   .   .   |2  .   .   .   .   .   .   .
    .   .   .   .   .   N   p   r   .   r   L   g   .   .
    .   .   .   .   .   r   p   p   -9  p   p   r   .   .
    .   .   .   .   .   .   r   g   .   .   r   .   .   .
  ]],
  chain = {
    { "house", level = 0, minutes = 0.2 },
    { "shop", level = 1, minutes = 0.35 },
    -- Early, because a lair that is turned into a mine stays hidden until this site is on offer.
    { "smithy", level = 2, minutes = 0.2 }, { "newmines", level = 2, minutes = 0.5, alongside = true },
    { "mine2", level = 2, minutes = 0.3 },
    { "boat", level = 3, minutes = 0.3 },
    { "doctor", level = 3, minutes = 0.3 },
    { "misteryman", level = 4, minutes = 0.4 },
    { "turret", level = 4, minutes = 0.2 },
    { "pets_room", level = 5, minutes = 0.4 },
    { "barracks", level = 7, minutes = 0.2 },
  },
}
