-- The first world: a round green island with a bridge to each side. docs/worlds.md has the legend.
return {
  theme = "meadow",
  mine = "mine1",
  sun = {},
  sea = {},
  drawing = [[
    .   .   .   .   .   .   .   g   .   .   .   .   .   .
    .   .   .   .   .   .   r   L   r   .   .   .   .   .
    .   .   .   .   .   .   .   p   r   .   .   .   .   .
    .   .   .   .   .   .   .   |9  .   .   .   .   .   .
    .   .   .   .   .   .   R8  p8  .   .   #   #   #   #
    .   .   .   .   .   .   P5  r7  B7  .   #   #   #   #
    .   U   .   .   .   r2  g2+ N6  r6  .   #   #   #   #
    K   p   .   .   M2  r   H   r   p5  -5  p   A   p   g
    r   p   p   -4  p2  r   @   S   r1  .   .   .   |7  .
    .   *   R9  .   D3  W1  r   p   V4  .   r   L   p   C
    .   .   .   .   Q3  r1  p2  T4  X4+ .   .   p   r   r
    .   .   .   .   .   .   |3  .   .   .   .   g   .   .
    .   .   .   .   .   .   p   L   r   .   .   .   .   .
    .   .   .   .   .   .   r   p   r   g   .   .   .   .
    .   .   .   .   .   .   .   g   .   .   .   .   .   .
  ]],
  chain = {
    { "house", level = 0, minutes = 0.2 },
    { "shop", level = 1, minutes = 0.35 },
    { road_to = "W" },
    { "smithy", level = 2, minutes = 0.2 },
    { "mine1", level = 2, minutes = 0.3 },
    { "boat", level = 3, minutes = 0.3 },
    { "doctor", level = 3, minutes = 0.3, after_a_fight = true },
    { "misteryman", level = 4, minutes = 0.4 },
    { "turret", level = 4, minutes = 0.2 },
    { "pets_room", level = 5, minutes = 0.4 },
    { "newmines", level = 6, minutes = 0.5 },
    { "barracks", level = 7, minutes = 0.2 },
  },
}
