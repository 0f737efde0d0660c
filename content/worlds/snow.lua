-- The third world: a ragged coast of fjords, from north to south. docs/worlds.md has the legend.
return {
  theme = "snow",
  mine = "mine1",
  sun = { intensity = 0.4, sky = "#A8B0C2", shadow = "#A5B6DE" },
  sea = { deep = "#2C8FCB", shallow = "#A5E3F5" },
  drawing = [[
    .   .   J   r   L   C   .   .   .   .   .   .
    .   .   .   r   p   r   .   .   .   .   .   .
    .   .   .   .   |7  .   .   .   U   .   .   .
    .   .   R8  B7  p6  .   .   K   p   *   .   .
    .   .   g8+ r6  r6  .   .   r   p   R9  .   .
    .   .   .   p5  P5  .   .   .   |4  .   .   .
    .   .   .   r5  g2+ .   V4  r4  p4  .   .   .
    g3+ D3  M2  r   H   r   r2  g4+ .   .   .   .
    Q3  r2  p1  r   @   r   p1  .   .   .   .   .
    .   .   W1  r   p   S   r3  .   #   #   #   #
    .   .   r1  .   r3  r   T4  .   #   #   #   #
    .   .   p2  .   .   p5  X5+ .   #   #   #   #
    .   .   |2  .   .   r5  p5  -5  p   A   p   g
    r   N   p   .   .   .   .   .   .   .   |9  .
    r   p   r   .   .   .   .   .   r   L   p   r
    .   g   .   .   .   .   .   .   g   p   r   .
  ]],
  chain = {
    { "house", level = 0, minutes = 0.2 },
    { "shop", level = 1, minutes = 0.35 },
    -- Early, because a lair that is turned into a mine stays hidden until this site is on offer.
    { "smithy", level = 2, minutes = 0.2 }, { "newmines", level = 2, minutes = 0.5, alongside = true },
    { "mine1", level = 2, minutes = 0.3 },
    { "boat", level = 3, minutes = 0.3 },
    { "doctor", level = 3, minutes = 0.3 },
    { "misteryman", level = 4, minutes = 0.4 },
    { "turret", level = 4, minutes = 0.2 },
    { "pets_room", level = 5, minutes = 0.4 },
    { "barracks", level = 7, minutes = 0.2 },
  },
}
