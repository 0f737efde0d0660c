-- What every building that is built with ore has: a plot with a pile and a price, the lock that stands there while the
-- house is too low, the finished building, and the zone in front of it.
local ui, effects = import "kit/panel", import "kit/effects"
local site = {}

-- A mesh as an object of its own.
function site.part(name, mesh, options)
  return object(with({ name = name, MeshRenderer { mesh = mesh } }, options))
end

-- Keeps people out of a building: width, height and depth, standing on the ground.
function site.walls(size, z)
  return object "Walls" { BoxCollider { center = { 0, size[2] / 2, z or 0 }, size = size } }
end

-- The bobbing mark that says "come here, something can be bought".
function site.exclamation(position)
  return object "Exclamation" {
    active = false, position = position,
    object "Mark" {
      Sprite { picture = "pictures/icons/exclaim", size = 1.1, faces_camera = true, on_top = true },
      Animator { controller = "animator/props/bob" },
    },
  }
end

-- The ring on the ground that shows where to stand.
function site.ring(name, position, options)
  return object(with({
    name = name, position = position, scale = { 1, 1, 0.72 },
    MeshRenderer { mesh = "models/items/ring", material = { unlit = true }, shadows = "none" },
    -- White alone would not show on snow.
    object "Shade" { scale = { 1.06, 1, 1.06 }, MeshRenderer { mesh = "models/items/disc", material = "#1F4A7A40", shadows = "none" } },
  }, options))
end

local function plot()
  return object "UnbuildModel" {
    object "Pile" {
      site.part("Plot", "models/buildings/site"),
      object "Buildable" {
        site.part("Ore", "models/items/ore_pile", { position = { 0, 0, -0.3 } }),
        ui.price_bubble { name = "Cost", icon = "ore", position = { 0, 1.1, 0.2 } },
      },
      object "Locked" {
        active = false, position = { 0, 0.9, 0 },
        UnbuildModel {
          ["加号主屋"] = ref "House",
          ["主屋图片"] = { "pictures/icons/house", "pictures/icons/house2", "pictures/icons/house3" },
        },
        object "House" { position = { 0, 0.9, 0 }, Sprite { size = 1.3, faces_camera = true } },
        ui.text3d { name = "Requirement", font_size = 0.55, max_width = 3, position = { 0, 0, -0.5 } },
      },
    },
  }
end

-- Takes the building's own component, without the fields that all sites share, and then:
--   row          its name in the "Buildings" table; none for a building that is no link of a world's chain
--   model_field  what that component calls the finished building
--   model        the parts of the finished building
--   ring         where the built zone is marked; none for a building without one
--   zone         the `BoxCollider` fields of the zone while it is unbuilt
--   collider     a zone of another shape, in its place
--   tables       its reference table, beyond the parts marked with `ui.mark`
-- Further unnamed entries go on the root.
function site.building(options)
  local items = ui.items(options)
  local building = with(table.remove(items, 1), {
    [options.model_field] = ref "Model", Rock = ref "Pile", m_text = ref "Cost/Canvas/Bubble/Price", m_text_obj = ref "Cost",
    Circle = options.ring and ref "Circle",
  })
  return ui.named(object {
    name = options.name,
    building, -- First, because the tile takes the first map object that it finds.
    options.row and RoadBuildings {
      Nasme = options.row, Und = ref "UnbuildModel",
      ["主屋等级"] = { ref "Buildable", ref "Locked" }, ["等级需求"] = ref "Requirement",
    },
    options.row and RoadNewHand { Nasme = options.row },
    options.collider or BoxCollider(with({ trigger = true, center = { 0, 0.75, -0.5 }, size = { 3.4, 1.5, 3.6 } }, options.zone)),
    plot(),
    object "Model" { active = false, options.model },
    options.ring and site.ring("Circle", options.ring, { active = false }),
    effects.dust { name = "BuildDust" },
    items,
  }, options.tables)
end

return site
