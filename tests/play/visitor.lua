-- A visitor's task outlives a restart and wins a pet that follows. A later visit wins another, chosen at the pet shop.
-- runs: build deliver choose
local check, shot, play, village = require "check", require "shot", require "play", require "village"
local economy = require "economy"
local run = ...

local function fulfil_task(pet)
  game.set_pref("mMysterious_UIGoldNum", game.pref "mMysterious_UIGold")
  game.set_pref("mMysterious_MyPetCount", pet)
end

local function check_pet_follows()
  game.wait(2)
  assert(play.distance(play.nearest "MyPet", game.player()) < 3, "the pet keeps close")
end

if run == "build" then
  village.skip_to "misteryman"
  play.start()
  village.build "BuildingMysterious"
  check.equal(#village.reported "task_appear", 1)
  check.equal(game.active("UIPetMysterious", "神秘人"), true, "the visitor's icon")
  village.visit("BuildingMysterious", "UIMysterious")
  shot "visitor_task"
  check.equal(game.text("UIMysterious", "资源数量"), "<color=#FF0000>0 </color>/" .. game.pref "mMysterious_UIGold")
  check.equal(game.tap("UIMysterious", "交付任务"), false, "delivering too early")
elseif run == "deliver" then
  fulfil_task(1)
  play.start()
  check.equal(#village.reported "task_appear", 0, "new tasks after a restart")
  village.visit("BuildingMysterious", "UIMysterious")
  shot "visitor_done"
  play.tap("UIMysterious", "交付任务")
  shot "visitor_reward"
  check.equal(game.text("UIMysterious", "解锁新宠物"), "New pet!")
  check.equal(game.text("UIMysterious", "宠物等级"), "Level 1")
  check.equal(village.reported("pet_lv")[1].pet_lv, "Level1", "the level as the report has always spelt it")
  check.equal(game.pref "TotalPet", "pet_02")
  play.tap("UIMysterious", "关闭获得宠物")
  village.leave "BuildingMysterious"
  check_pet_follows()
  check.equal(game.pref "Mysterious_End", 0)
  check.equal(game.active("UIPetMysterious", "神秘人"), false, "the visitor's icon")
  play.enter "BuildingMysterious"
  game.wait(0.5)
  shot "visitor_gone"
  check.equal(game.shown "UIMysterious", false, "the panel while he is away")
else
  game.clock(game.clock() + 3600)
  village.skip_to "pets_room"
  play.start()
  economy.claim_offline()
  fulfil_task(2)
  village.visit("BuildingMysterious", "UIMysterious")
  play.tap("UIMysterious", "交付任务")
  play.tap("UIMysterious", "关闭获得宠物")
  check.equal(game.pref "TotalPet", "pet_02", "the follower after a second pet")

  village.build "BuildingPet"
  village.visit("BuildingPet", "UIPet")
  check.equal(game.text("UIPet", "选中的宠物名字"), "Fox")
  play.tap("UIPet", "Card/Choice/宠物目录/pet_03")
  play.tap("UIPet", "选中宠物")
  shot "pet_panel"
  check.equal(game.pref "TotalPet", "pet_03")
  check.equal(game.pref "TotalPetSkill", 2)
  village.leave "BuildingPet"
  check.equal(game.shown "UIPet", false)
  check_pet_follows()
  check.equal(#village.reported "pet_home", 0, "early reports")
  game.wait(8)
  check.equal(village.reported("pet_home")[1].pet_id, "pet_03")
end
