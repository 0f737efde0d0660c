-- Monsters and soldiers: their bodies, and the branches that their trees are made of.
local actor, ui = import "kit/actor", import "kit/panel"
local fighter = {}

local SEARCH_RADIUS = 3

-- One for each world, by the `mat` column of the "monster_level" table.
local SKINS = { "#FFFFFF", { color = "#B884D0", glow = "#200030" }, { color = "#7090F0", glow = "#003060" } }

-- `look` has the options of `rig.figure`, and `bow = true` for an archer.
local function body(name, look, options)
  local size = look.scale or 1
  return actor.body(with({
    name = name, height = 1.75 * size,
    figure = with(look, { controller = look.bow and "animator/archer" or nil }),
    actor.legs(),
    LocalAvoidance { radius = 0.4 + 0.2 * size },
    object "SearchRange" {
      layer = "Default", ui.mark "搜寻范围", SphereCollider { trigger = true, radius = SEARCH_RADIUS },
    },
  }, options))
end

function fighter.monster(name, look)
  local size = look.scale or 1
  local level = ui.image {
    name = "Level", picture = "pictures/ui/disc", color = "#2A2230", size = 50, at = "left", x = -36,
    ui.label { control = "等级", text = "1", color = "white", font_size = 32, w = 44, h = 44, wrap = false },
  }
  return body(name, with(look, { model = "models/monsters/" .. name }), {
    layer = "Enemy", tree = { tree = "trees/monster" },
    bar = {
      position = { 0, 2.2 * size, 0 }, color = "#F0483C", w = 110 * size, bar = { control = "血量条", x = 16, level },
    },
    tables = { nameGameObject = { ["材质"] = ref "Rig" }, nameObjectArray = { ["材质球"] = SKINS } },
  })
end

function fighter.soldier(name, look)
  return body(name, with(look, { model = "models/people/" .. name }), {
    tree = { tree = "trees/soldier" }, bar = { position = { 0, 2.2, 0 }, color = "#4DB2FF", w = 100, h = 22 },
  })
end

-- Trees.

function fighter.attack(value) return SetAnimatorBool { object = "$AnimatorObj", name = "attack", value = value } end

-- The fields of a task that works on the object in `variable`.
function fighter.on(variable, fields) return with({ selfObj = "$Self", target = variable }, fields) end

local on, attack = fighter.on, fighter.attack

local function strike_or_approach(variable, strike)
  return Selector {
    Sequence(with(strike, { abort = "lower", attack(true) })),
    Sequence { attack(false), GameSeek(on(variable, { arriveDistance = "$ArriveDistance" })) },
  }
end

-- Fights the actor that the conditions put into `variable`, for as long as they hold. It stays on its heels meanwhile.
function fighter.fight(variable, ...)
  local in_range = on(variable, { arriveDistance = "$AttackRange" })
  return Sequence(with({ abort = "both", ... }, {
    Inverter { IsDead { targetObject = variable } },
    strike_or_approach(variable, { IsAttackRange(in_range), GameSeek(in_range) }),
  }))
end

-- Attacks the nearest tower or barracks, which it keeps in `variable`.
function fighter.besiege(variable)
  return Sequence {
    abort = "both",
    GetBuildTarget(on(variable)),
    strike_or_approach(variable, {
      IsAttackRangeBuilding(on(variable, { arriveDistance = "$AttackRange" })), Halt {}, Face { target = variable },
    }),
  }
end

-- A tree that follows the first of its branches that applies. Each branch needs an object variable of its own, because
-- the conditions of the earlier ones are tested again while a later one runs.
function fighter.tree(objects, branches)
  return {
    objects = with({ "Self", "AnimatorObj" }, objects),
    variables = { CanSeeDistance = 6, ArriveDistance = 1.2, AttackRange = 1.5 },
    Repeat { Selector(branches) },
  }
end

return fighter
