/*
 * Runs the main house, whose level stands in for the built flag: 0 is the ore pile, 1 and up a
 * house in one of three looks. Poured ore comes by the route to On_Home and on to
 * OreSite::TakeOre; the last batch makes SaveBuilt raise the level, and FinishBuild then stores
 * the next price. Upgrades come in through On_Home with b set, which swaps the look or replays the
 * effect without the build routine. The route works through Instance, so Init sets that first.
 */
#include "game/buildings/home/BuildingHome.h"

#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/messages.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/core/time/Timer.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/World.h"
#include "game/data/mining/PropsToDropDataManager.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/mining/drops/ObjPool.h"
#include "game/mining/rocks/BuildingRockflush.h"
#include "game/mining/timers/GameTimePet.h"
#include "game/panels/buildings/UIMainCity.h"
#include "game/panels/props/UIProp.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/RTMono.h"
#include "game/world/camera/CameraManager.h"
#include "game/world/guide/RoadNewHandTwo.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(BuildingHome);

namespace {

constexpr int look_count = 3;
constexpr int home_island = 0;
constexpr float camera_blend_seconds = 1;
constexpr float props_delay_seconds = 2;
constexpr float swap_seconds = 0.3f;

const GameInTheOre::Route route{"主屋", [](Amount ore) { BuildingHome::Instance->On_Home(ore, false); }};

int Level() {
    return MainCityDataManager::MainCityData_LV();
}

void SwitchHomeCamera(bool on) {
    if (CameraManager::Instance)
        CameraManager::Instance->SwithCamera(CameraType::Home, on, nullptr, camera_blend_seconds);
}

}  // namespace

const SitePlan& BuildingHome::Plan() const {
    static const SitePlan plan{
        .model_field = "house",
        .pour_name = "主屋",
        .cost_id = "house",
        .cost_key = "Home_Rock_UpgradeRequiresOre",
        .built_key = "Home_There_ore",
        .popup = "house",
        .holds_player = true,
        .build_id = AnalyticBuildID::主屋,
        .guide_step = 1,
        .zone = {.center = {0, 0.75f, -1.8f}, .size = {2.27f, 1, 1.7f}},
        .rise = {.first_wait = 0.1f, .bounce = 0.15f, .bounce_rest = 0.05f},
    };
    return plan;
}

void BuildingHome::describe(Fields& fields) {
    OreSite::describe(fields);
    fields.required("感叹号", 感叹号);
    fields.required("触发碰撞", 触发碰撞);
}

void BuildingHome::Init() {
    Instance = this;
    ObjPool::Instance().Onkong();
    Home_ObjCount = mono->FindGameObjectArray("主屋");
    EffHome = mono->FindGameObject("升级特效");
    // Calls the base version, which only writes the flag; this class's own SaveBuilt would raise
    // the level at each load.
    if (Level() != 0) OreSite::SaveBuilt();
    OreSite::Init();

    OnAnd();
    LoadCoinMethod();
    const Ref<BuildingRockflush> buildingRockflush = object().get_or_add<BuildingRockflush>();
    start_routine(buildingRockflush->Init(home_island));
    if (GameTimePet::Instance) GameTimePet::Instance->地震出现();
    设置触发碰撞();
    Timer::After(props_delay_seconds, this, [] { UIProp::I().初始化(); });
}

void BuildingHome::on_destroy() {
    OreSite::on_destroy();
    // A house destroyed with its panel open would otherwise leave the home camera on.
    SwitchHomeCamera(false);
}

void BuildingHome::设置触发碰撞() {
    // Worlds count from 1 and children from 0: in world 2, child 1 is switched on and watched.
    for (int i = 0; i < 触发碰撞->child_count(); ++i) 触发碰撞->child(i)->set_active(i + 1 == world);
    RTEvent::OnPlayer(触发碰撞->child(world - 1), this, nullptr, [] { Player::Instance->landID = -1; });
}

// The scripted props come closer together, until the rock refresh's gift has dropped: it counts as given only once it
// is taken, but the count that follows it is the usual one.
void BuildingHome::OnAnd() {
    const Account& account = *DataManager::mAccount;
    const bool scripted = account.mAndaxe1() == 0 && !account.giftsOut.contains(PropKind::rock_refresh);
    // The suffix picks another pair of table rows, excavaterock1 and excavatemaxrock1.
    const std::string variant = scripted ? "1" : "";
    excavate = platform::random::range(Global::Int("excavaterock" + variant), Global::Int("excavatemaxrock" + variant));
}

// Building.

// The level decides: a save may lack the flag, and the flag alone cannot be upgraded from.
bool BuildingHome::IsBuilt() const {
    return Level() > 0;
}

Amount BuildingHome::Remaining() const {
    // A saved figure takes the place of the table's price, so a new price has to be stored once
    // the old one is paid.
    return SavedAmount(Key(Plan().cost_key), MainCityDataManager::Instance().Home_Rock()).Get();
}

void BuildingHome::On_Home(Amount golg_num, bool b) {
    if (!b) return TakeOre(golg_num);
    SetRemaining(MainCityDataManager::Instance().Home_Rock());
    if (Level() <= look_count) {
        start_routine(MoveToPosition1());
    } else {
        EffHome->replay();
    }
}

void BuildingHome::TellGuide(Amount) {
    if (RoadNewHandTwo::Instance) RoadNewHandTwo::Instance->OnShowHide();
}

void BuildingHome::SaveBuilt() {
    // IsBuilt reads the level, so this step is what turns the pile into a house. TakeOre's check
    // on IsBuilt keeps a later batch from raising it again.
    MainCityDataManager::SetMainCityData_LV(Level() + 1);
    OreSite::SaveBuilt();
}

Routine BuildingHome::FinishBuild() {
    // The level is already raised here, so this is the price of the next one. It replaces the
    // spent zero before the message goes out.
    SetRemaining(MainCityDataManager::Instance().Home_Rock());
    messages::send("Home_Rock");
    OpenGuideWindow();
    OnChuFa();
    Announce([this] {
        if (panel_open) UIMainCity::I().判断是否打开(true);
    });
    co_await seconds(0.01f);
    Circle->set_active(true);
    ReportFirstBuild();
}

// Levels.

int BuildingHome::Look() {
    // Levels 0 and 1 give 0, level 2 gives 1, and level 3 and above give 2.
    return std::clamp(Level(), 1, look_count) - 1;
}

void BuildingHome::LoadCoinMethod() {
    for (int look = 0; look < look_count; ++look) {
        Home_ObjCount.at(look)->set_active(look == Look());
        // Hidden looks are left at scale 0, from which MoveToPosition1 grows the new one.
        Home_ObjCount.at(look)->set_local_scale(look == Look() ? 1 : 0);
    }
}

Routine BuildingHome::MoveToPosition1() {
    co_await seconds(swap_seconds);  // By now the panel has raised the level.
    // From level 1 to 2, Look() is now 1: look 0 shrinks away, then look 1 grows. From 3 to 4 the
    // shrinking is skipped, since look 2 stays.
    if (Level() <= look_count && Look() > 0) {
        for (int look = 0; look < Look(); ++look) Home_ObjCount.at(look)->set_active(look == Look() - 1);
        tween::scale(Home_ObjCount.at(Look() - 1), 0, swap_seconds);
    }
    // The extra 0.03 seconds let the shrinking end before the old look is switched off.
    co_await seconds(swap_seconds + 0.03f);

    for (int look = 0; look <= Look(); ++look) Home_ObjCount.at(look)->set_active(look == Look());
    tween::scale(Home_ObjCount.at(Look()), 1, swap_seconds);
    co_await seconds(swap_seconds);
    EffHome->replay();
}

void BuildingHome::升级感叹() {
    感叹号->set_active(UIMainCity::MainCity_lv() && UIMainCity::MainCity_TotalOre());
}

// The panel.

void BuildingHome::onhomeEnter() {
    // Otherwise a guide window that is still open would send the next entry to the guide.
    show_newhead = false;
    OpenPanel();
}

void BuildingHome::ShowPanel() {
    SwitchHomeCamera(true);
    UIMainCity::I().Show();
}

void BuildingHome::HidePanel() {
    SwitchHomeCamera(false);
    UIMainCity::I().Hide();
}

}  // namespace game
