/*
 * Runs one battle from placing the player to showing the result. UIShow starts the wave routine,
 * which counts down to a wave, spawns it and waits until it is dead. Three lists carry the state:
 * monsters2 holds the prepared monsters in spawn order, monsters those not yet dead, including the
 * ones still to come, and 当前波 those on the field. Each death passes through RemoveMonster, and the
 * one that empties monsters calls Win. Victory and defeat both end in GameOver, whose body runs
 * once.
 */
#include "game/battle/flow/BattleManger.h"

#include "engine/assets/fields.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/navigation/navigation.h"
#include "engine/render/sun.h"
#include "engine/scene/frame.h"
#include "engine/scene/messages.h"
#include "engine/scene/scene.h"
#include "game/battle/actors/Monster.h"
#include "game/battle/boats/BuildingBoat.h"
#include "game/battle/boats/BuildingSign.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/lairs/BuildingMonsterbirth.h"
#include "game/battle/towers/BuildingBarracks.h"
#include "game/battle/towers/BuildingTower.h"
#include "game/core/Const.h"
#include "game/core/input/InputManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/Saved.h"
#include "game/data/battle/BattleDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/panels/battle/UIBattle.h"
#include "game/panels/battle/UIBattleFail.h"
#include "game/panels/battle/UIBattleProgress.h"
#include "game/panels/battle/UIBattleVictory.h"
#include "game/panels/battle/UIBoat.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/screens/UIPoPup.h"
#include "game/ui/screens/UIWarn.h"
#include "game/world/camera/CameraManager.h"
#include "game/world/map/MapPoint.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/settings.h"

namespace game {

REGISTER_COMPONENT(BattleManger);

namespace {

constexpr Color sunlight{1, 244 / 255.0f, 214 / 255.0f};
constexpr float music_volume = 0.8f;
constexpr float waves_volume = 0.5f;
constexpr float camera_blend_seconds = 1;

constexpr float tree_tick_seconds = 0.5f;
constexpr float spawn_gap_seconds = 0.1f;
constexpr float child_daze_seconds = 0.5f;
constexpr float result_delay_seconds = 1;
constexpr float cheer_seconds = 2;
constexpr float debug_damage = 1000;

/// Why a battle was not won, as analytics number it.
enum FailReason { lost = 1, quit, paused_app };

SavedInt SavedLevel() {
    return SavedInt("BattleMangerLevel", 1);
}
SavedFlag SavedFirstBattle() {
    return SavedFlag("firstComeBattle", true);
}
SavedInt SavedHealerCount() {
    return SavedInt("TreatmentsForIsland");
}

// Applied both on reading and on saving, so a level outside the table never reaches a caller. If
// the table ends at 30, a win there saves 30 again, and a stored 0 reads as 1.
int WithinTable(int level) {
    return std::clamp(level, 1, BattleDataManager::Instance().MaxLevelBattleData->id);
}

// The null check matters in on_destroy, where the camera manager may already be gone.
void SwitchCamera(CameraType type, bool on) {
    if (CameraManager::Instance) CameraManager::Instance->SwithCamera(type, on, camera_blend_seconds);
}

void PlaySea() {
    SoundManager::Instance().PlaySoundForLoop("海浪声", SoundManager::Effect_Sound(), waves_volume);
}

// Clears the last drag along with the switch, so no old movement is left over for when steering
// comes back.
void StopSteering() {
    InputManager& input = InputManager::Instance();
    input.lastPosition = input.DetaPos = Vec3(0);
    input.isInputEnable = false;
}

}  // namespace

int BattleManger::level() {
    return WithinTable(SavedLevel().Get());
}
void BattleManger::SetLevel(int value) {
    SavedLevel().Set(WithinTable(value));
}
bool BattleManger::firstComeBattle() {
    return SavedFirstBattle().Get();
}
void BattleManger::SetFirstComeBattle(bool value) {
    SavedFirstBattle().Set(value);
}
int BattleManger::TreatmentsForIslandCount() {
    return SavedHealerCount().Get();
}
void BattleManger::SetTreatmentsForIslandCount(int value) {
    SavedHealerCount().Set(value);
}

// Life cycle.

void BattleManger::describe(Fields& fields) {
    fields.required("主角出生点", 主角出生点);
}

void BattleManger::on_create() {
    Instance = this;
    battleData = BattleScene::battleData;
    // The start of the clock from which ShowVictory reports the battle's length.
    BattleTime = game_time();
    if (const Ref<Object> light = find_object("Directional Light")) light->require<Sun>()->color = sunlight;
}

void BattleManger::on_enable() {
    start_routine(InitPlayer());
}

Routine BattleManger::InitPlayer() {
    const Ref<Player> player = Player::Instance;
    // He is switched off while he is moved to the spawn point and comes back a frame later.
    player->gameObj->set_active(false);
    player->SetPos(主角出生点.at(0));
    player->isBattle = true;
    player->显示血条(true);
    CameraManager::Instance->SetPersonFollow(player->modelObj);
    co_await next_frame();

    player->gameObj->set_active(true);
    if (UIBattleFail::IsAdRewarded) {
        player->ResetAttr();
        player->AddAttack(UIBattleFail::replay_bonus);
        player->AddTotalHp(UIBattleFail::replay_bonus);
    }
    co_await next_frame();

    while (navigation::is_scanning()) co_await next_frame();
    // The pet appears only once the navigation scan has finished.
    GameInTheOre::Instance->PetShow();
}

void BattleManger::on_start() {
    船 = find_first<BuildingBoat>();
    路牌 = find_first<BuildingSign>();
    monsterbirth = find_all<BuildingMonsterbirth>();
    for (const Ref<Object>& point : 主角出生点) point->set_active(false);
    CameraManager::Instance->SetNormal(NormalCameraType::BattleNormal);

    // The event reports every MonsterObj that dies, and RemoveMonster sorts out those that are not
    // part of this battle.
    MonsterObj::OnAnyDeath(this, [this](MonsterObj& dead) { RemoveMonster(dead); });
    PlayMusic();
    messages::listen("Music_Sound", this, [this] { PlayMusic(); });
    PlaySea();
    messages::listen("Effect_Sound", this, [] { PlaySea(); });
}

void BattleManger::PlayMusic() {
    if (SoundManager::Music_Sound()) start_routine(SoundManager::Instance().MusicFade("bg_fight", true, music_volume));
}

void BattleManger::update() {
    if (Player::Instance) Player::Instance->Update();
    // The copied pointers also keep a monster alive through its own Update. A child of a split is
    // held only by the two live lists, and its death erases it from both.
    for (const auto& monster : std::vector(monsters)) monster->Update();  // A copy: a blow may end the battle.
    UIBattle::I().设置提示功能();
    ReadDebugKeys();
}

void BattleManger::ReadDebugKeys() {
    using platform::input::Key;
    const bool win = platform::input::key_pressed(Key{'f'}), hurt = platform::input::key_pressed(Key{'d'});
    // The setting is looked up only after one of the keys was pressed, not every frame.
    if (!(win || hurt) || !platform::settings::get_bool("debug")) return;
    if (win) 金手指();
    if (hurt) Player::Instance->Hurt(debug_damage, AttackType::主角);
}

void BattleManger::on_pause(bool paused) {
    if (paused) AnalyticDataHelper::Setlevel_F(battleData->id, paused_app);
}

void BattleManger::on_quit() {
    AnalyticDataHelper::Setlevel_F(battleData->id, quit);
}

void BattleManger::on_destroy() {
    // The back button may leave at any moment, so nothing of the battle may stay switched on.
    SwitchCamera(CameraType::BattleVictory, false);
    SwitchCamera(CameraType::敌人入侵, false);
    if (const Ref<Player> player = Player::Instance; player && player->gameObj) {
        player->PlayWin(false);
        player->gameObj->set_active(false);
    }
    monsters.clear();
    monsters2.clear();
    当前波.clear();
    // The back button also leads home in the seconds before the victory panel comes, and the reward goes along. One
    // that ends with the app stays owed, and the next run pays it.
    if (TakeReward() && !is_shutting_down()) UIBattleVictory::PayOwed(*battleData);
}

// The waves.

void BattleManger::UIShow() {
    UIOre::I().Show(false);
    UIBattleProgress::I().Show();
    UIBattleProgress::I().RefreshData(*battleData);
    // The handle is kept so that a defeat can stop the waves.
    waves_ = start_routine(InitBattleMap());
    InitEnterObj(false);
    // This has to read the first-battle flag before the next line clears it.
    if (level() == 1 && firstComeBattle()) UIWarn::I().OnShow(false);
    SetFirstComeBattle(false);
}

Routine BattleManger::InitBattleMap() {
    CreateMonstersInAdvance();
    // Despite its name, this is the number of waves.
    const int MonsterTotalTime = battleData->WaveCount();
    for (int i = 0; i < MonsterTotalTime; ++i) {
        const BattleMonster wave = battleData->GetMonInfo(i);
        ShowPointers(wave, true);
        co_await CountDownTo(wave);

        OfferEarlyWave(wave, false);
        ShowPointers(wave, false);
        UIBattleProgress::I().显示当心();
        UIPoPup::I().Hide();
        // Returns once the whole wave is spawned. The loop after it then waits for the field to
        // empty, and since children of a split join 当前波, they prolong the wave.
        co_await CreatMonsters(wave);
        while (!当前波.empty()) co_await next_frame();

        if (i + 1 < MonsterTotalTime) OfferEarlyWave(wave, true);
    }
    UIBattleProgress::I().设置进度时间(1, UIBattleProgress::tail_seconds);
}

// Listing them all from the start is what keeps the battle from being won between two waves.
void BattleManger::CreateMonstersInAdvance() {
    // The entries have no body until CreatMonsters calls Create. Waves of 3 and 2 monsters give
    // five entries in both lists. With the first wave dead and nothing split, monsters still holds
    // two, so the battle goes on, while monsters2 keeps all five and its indices stay valid.
    for (int i = 0; i < battleData->WaveCount(); ++i) {
        for (const BattleMonsterInfo& group : battleData->GetMonInfo(i).monsterInfos) {
            for (int n = 0; n < group.number; ++n) monsters2.push_back(std::make_shared<Monster>());
        }
    }
    monsters = monsters2;
}

// A wave's time counts from the start of the battle, but the clock advances only in here, so time
// spent fighting is not counted. With the last wave at 10 and this one at 25, a clock of 16 fills
// the pointer to (16 - 10) / (25 - 10) = 0.4. Two waves with the same time cause no division by
// zero, because the clock has already reached that time and the loop is not entered.
Routine BattleManger::CountDownTo(BattleMonster wave) {
    const float total_time = UIBattleProgress::TotalTime(*battleData);
    currentTime = static_cast<float>(wave.time);
    while (battleComeTime < currentTime) {
        battleComeTime += delta_time();
        UIBattleProgress::I().设置进度(battleComeTime / total_time);
        for (const BattleMonsterInfo& group : wave.monsterInfos)
            UIBattle::I().设置进度(group.pos - 1, (battleComeTime - preBattleTime) / (currentTime - preBattleTime));
        co_await next_frame();
    }
    preBattleTime = currentTime;
    UIBattleProgress::I().设置进度(battleComeTime / total_time);
}

// Moves the clock up to the awaited wave, and the countdown ends at its next check. A clock at 16
// jumps to 25 for a wave due then, while one at 25.3 stays, so time never runs backwards.
void BattleManger::SkipTime() {
    battleComeTime = std::max(battleComeTime, currentTime);
}

void BattleManger::ShowPointers(const BattleMonster& wave, bool shown) const {
    for (const BattleMonsterInfo& group : wave.monsterInfos) {
        UIBattle::I().显示提示(group.pos - 1, SpawnPoint(group.pos).出生点, shown);
        // A pointer starts empty when shown and is left full when hidden.
        UIBattle::I().设置进度(group.pos - 1, shown ? 0 : 1);
    }
}

void BattleManger::OfferEarlyWave(const BattleMonster& wave, bool offered) const {
    for (const BattleMonsterInfo& group : wave.monsterInfos) SpawnPoint(group.pos).SetBox(offered);
}

// Positions in the table count from 1, so position 3 is the element at index 2. The order in which
// find_all returned the points therefore decides which one a number means. A position that the map
// lacks throws.
BuildingMonsterbirth& BattleManger::SpawnPoint(int pos) const {
    return *monsterbirth.at(pos - 1);
}

// The wave is taken by value, so the coroutine keeps its own copy across the waits.
Routine BattleManger::CreatMonsters(BattleMonster wave) {
    for (const BattleMonsterInfo& group : wave.monsterInfos) {
        for (int n = 0; n < group.number; ++n) {
            // The index runs on through all waves, matching the order in which
            // CreateMonstersInAdvance filled the list.
            const std::shared_ptr<Monster> monster = monsters2.at(monsterIndex);
            monster->Create(group, SpawnPoint(group.pos).出生点->position());
            // Only the very first monster of the battle gets here with 0, so the camera and the
            // tree interval are set up once, before it is added as a camera target.
            if (monsterIndex++ == 0) BeginInvasion();
            CameraManager::Instance->添加目标(monster->modelObj);
            monster->isBattle = true;
            当前波.push_back(monster);

            co_await next_frame();
            // It is already on the field during the frame before this, so it may have died; a dead
            // one must not start its tree.
            if (!monster->isDead()) monster->SetBehaviorTree(true);
            co_await seconds(spawn_gap_seconds);
        }
    }
}

void BattleManger::BeginInvasion() const {
    // The interval is set on the class, not on one monster's tree.
    BehaviorTree::set_tick_interval(tree_tick_seconds);
    SwitchCamera(CameraType::敌人入侵, true);
    CameraManager::Instance->设置战斗镜头节点(true);
    CameraManager::Instance->添加目标(Player::Instance->modelObj);
}

Routine BattleManger::CreatMonsterChild(int count, int monsterid, int monster_level, Vec3 pos) {
    // After the end, monsters has been cleared. A child added now would be its only entry, and
    // that child's death would count as a win even after a defeat.
    if (is_over_) co_return;
    std::vector<std::shared_ptr<Monster>> children;
    for (int n = 0; n < count; ++n) {
        const auto child = std::make_shared<Monster>();
        // Each child appears at the given spot or one unit to the right of it, at random, so that
        // they do not all have to stand in one place.
        child->Create(monsterid, monster_level, platform::random::range(0, 2) == 0 ? pos : pos + axis::right);
        child->isBattle = true;
        children.push_back(child);
        当前波.push_back(child);
        // They enter both lists before the first wait, so the battle cannot be won while they are
        // still dazed.
        monsters.push_back(child);
    }
    co_await seconds(child_daze_seconds);
    for (const auto& child : children) {
        if (!child->isDead()) child->SetBehaviorTree(true);
    }
}

void BattleManger::RemoveMonster(MonsterObj& dead) {
    const auto is_dead = [&](const std::shared_ptr<Monster>& monster) { return monster.get() == &dead; };
    // Monsters from elsewhere are not in the list, nor is anyone after GameOver has cleared it.
    // Returning here keeps their deaths from reaching the win check below.
    if (std::erase_if(monsters, is_dead) == 0) return;
    std::erase_if(当前波, is_dead);
    CameraManager::Instance->删除目标(dead.modelObj);
    if (monsters.empty()) Win();
}

// The buildings.

void BattleManger::CreateBuild(const std::string& name, const Ref<Object>& trans) {
    // Only barracks and towers are reported; any other building is placed without a report.
    if (name == BuildingBarracks::BuildName) {
        AnalyticDataHelper::Setlevel_build(level(), static_cast<int>(AnalyticBuildID::兵营));
    } else if (name == BuildingTower::BuildName) {
        AnalyticDataHelper::Setlevel_build(level(), static_cast<int>(AnalyticBuildID::塔楼));
    }
    const Ref<BuildingObj> building =
        instantiate(BaseScene::FindPrefab("map/" + name), trans->position(), trans->local_rotation())
            ->require<BuildingObj>();
    // A tile of its own keeps its saved keys apart from those of the buildings at home.
    building->mapPoint =
        std::make_shared<MapPoint>(fmt::format("battle{}{}{}", name, battleData->levelName, battleData->id));
    building->index = index++;
    building->isUnLock = false;
    building->isBattle = true;
    buildingObjs.push_back(building);
}

void BattleManger::RemoveBuilds(const Ref<BuildingObj>& building) {
    std::erase(buildingObjs, building);
}

// The end.

// The reward is owed in the same step as the next level is saved, or a run that ends on the victory panel would keep
// the level and lose the reward, which the next level's battle cannot bring back.
void BattleManger::Win() {
    SetLevel(level() + 1);
    UIBattleVictory::Owe();
    reward_owed_ = true;
    // Comes after SetLevel, because the sign reads the saved level.
    if (路牌) 路牌->InitLevel();
    start_routine(GameOver(true));
}

void BattleManger::金手指() {
    if (is_over_) return;
    // Must come before Win, since it would also stop the GameOver routine that Win starts. With
    // the wave routine stopped, no further monster spawns.
    stop_routines();
    // Only the monsters on the field are hidden, as those still to come have no body yet.
    for (const auto& survivor : 当前波) survivor->gameObj->set_active(false);
    // The stopped wave routine can no longer take down its pointers, so all of them are hidden
    // here.
    for (int pos = 1; pos <= static_cast<int>(monsterbirth.size()); ++pos)
        UIBattle::I().显示提示(pos - 1, nullptr, false);
    Win();
}

Routine BattleManger::GameOver(bool isSuccess) {
    // The first result counts. If the player falls to a last blow after the final monster has
    // died, the defeat that follows ends here.
    if (std::exchange(is_over_, true)) co_return;
    // After a victory the wave routine is left to run out by itself: the field is empty, so it
    // goes on to its last line and fills the progress bar.
    if (!isSuccess) waves_.stop();
    for (const Ref<BuildingMonsterbirth>& point : monsterbirth) point->SetBox(false);
    UIPoPup::I().Hide();
    StopSteering();
    // Ends the updates of any survivors, and keeps a death after a defeat from being taken for a
    // victory.
    monsters.clear();
    AdsManager::instance->ShowBanner(ConstantData::bannerId());
    CameraManager::Instance->设置战斗镜头节点(false);
    SwitchCamera(CameraType::敌人入侵, false);
    messages::send("BattleOver");

    co_await seconds(result_delay_seconds);
    if (isSuccess) {
        co_await ShowVictory();
    } else {
        ShowDefeat();
    }
    UIBoat::isRewardEnter = false;
}

Routine BattleManger::ShowVictory() {
    UIBattleProgress::I().Hide();
    UIBattleFail::EndReplay();
    AnalyticDataHelper::Setlevel_V(battleData->id, static_cast<float>(game_time() - BattleTime));

    Player::Instance->Rebirth();  // An arrow that was still in the air takes no victory away.
    Player::Instance->modelObj->set_local_euler({0, 180, 0});
    SwitchCamera(CameraType::BattleVictory, true);
    Player::Instance->PlayWin(true);
    messages::send("BattleWin");
    co_await seconds(cheer_seconds);

    // The panel comes three seconds after the win: one second of delay in GameOver and two of
    // cheering.
    UIBattleVictory::I().Show();
    AdsManager::instance->ShowInterstitialVideo(AdsEvent::副本战斗胜利, {}, true, false);
    // While this is false, the sign to the next level shows no ad of its own. The wait belongs to
    // this routine, so GameOver does not continue until the interval is over.
    isbattleAdsInterval = false;
    co_await seconds(Global::Float("battleAdsInterval"));
    isbattleAdsInterval = true;
}

void BattleManger::ShowDefeat() const {
    UIBattleFail::I().Show();
    AnalyticDataHelper::Setlevel_F(battleData->id, lost);
    AdsManager::instance->ShowInterstitialVideo(AdsEvent::副本战斗失败, {}, true, false);
}

// Puts the player back on the map after the result: the battle's camera and cheering end, he moves
// to the second spawn position, and he gets back the steering that GameOver took from him.
void BattleManger::BattleGameOver() {
    messages::send("BattleGameOver");
    buildingObjs.clear();
    CameraManager::Instance->设置战斗镜头节点(false);
    SwitchCamera(CameraType::BattleVictory, false);
    Player::Instance->PlayWin(false);
    Player::Instance->SetPos(主角出生点位置2());
    GameInTheOre::Instance->PetShow();  // Placing the player hides the pet.
    InputManager::Instance().isInputEnable = true;
}

// Opens or closes the ways off the map together: the ring, the sign with its zone, and the pointer
// to the boat. UIShow closes them for the fight. A map without a boat has no way off to switch,
// and one without a sign still gets its ring and pointer.
void BattleManger::InitEnterObj(bool isActive) {
    if (!船) return;
    船->SetBox(isActive);
    if (路牌) 路牌->SetActive(isActive);
    船->ShowPointer(isActive);
}

}  // namespace game
