-- Bodies and weapons, in the shape that `MonsterObj` and `WeaponObj` expect.
local rig, ui = import "kit/rig", import "kit/panel"
local actor = {}

-- A root with the child "Model", which is what moves.
--   name     of the root
--   figure   the options of `rig.figure`
--   tree     the fields of its `BehaviorTree`
--   tag, layer   of the model; the player swings at the layers "Enemy" and "Rock"
--   height   of its collider (2)
--   bar      further options of `ui.hp_bar`, such as `color`, `position` or children; false for none
--   tables   its reference table, beyond the parts marked with `ui.mark`
-- Further unnamed entries go on the model.
function actor.body(options)
  local height = options.height or 2
  local tables = with(options.tables or {})
  tables.nameGameObject = with({ ["武器节点"] = ref "ArmR/武器节点" }, tables.nameGameObject)
  return object(options.name) {
    ui.named(object "Model" {
      tag = options.tag, layer = options.layer,
      CharacterController { center = { 0, height / 2, 0 }, radius = 0.45, height = height },
      BehaviorTree(options.tree),
      rig.figure(options.figure),
      options.bar ~= false and ui.hp_bar(with({
        position = { 0, height + 0.15, 0 }, bar = { control = "血量条" }, label = { control = "血量" },
      }, options.bar)),
      ui.items(options),
    }, tables),
  }
end

-- What a walker that is not steered by the finger needs on its model.
function actor.legs(agent)
  return { PathAgent(with({ turn_speed = 720 }, agent)), DestinationSetter {}, WalkAnimation {} }
end

-- The child "model" of a weapon: one child for each `{name, mesh}`, of which the first shows.
function actor.looks(looks)
  return object "model" {
    each(looks, function(look, index)
      return object(look[1]) { active = index == 1, MeshRenderer { mesh = "models/weapons/" .. look[2] } }
    end),
  }
end

-- Every look of the player's weapon: the levels, the merchants' weapons and the super pickaxe.
actor.player_looks = with(each(20, function(level) return { "pickaxe" .. level, "pickaxe" .. level } end), {
  { "hammer", "hammer" }, { "axe", "axe" }, { "trident", "trident" }, { "masonry", "super" },
})

-- A weapon that is swung. `radius` is that of its hit box, which sits at its head.
function actor.swung_weapon(options)
  local radius = options.radius
  return object(options.name) {
    actor.looks(options.looks),
    object "HitBox" {
      active = false, tag = options.tag, layer = "Default", position = { 0, 0.85, 0.1 },
      CharacterController { trigger = true, radius = radius, height = 2 * radius },
      Trail { seconds = 0.14, spacing = 0.05, start_width = 0.5, end_width = 0.05, start_color = "#FFFFFFD0", end_color = "#FFFFFF00" },
    },
  }
end

return actor
