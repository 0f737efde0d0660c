/*
 * Brings up the game scene in a fixed order: map templates, then the two scenes of the current
 * world, then the HUD, and last the setup of the base class. A loading screen covers the work
 * unless the player arrives by boat. Templates are kept by bare name, and a lookup that misses
 * them goes to the assets.
 */
#include "game/world/map/LevelScene.h"

#include <array>

#include "engine/scene/frame.h"
#include "game/core/Const.h"
#include "game/core/GlobalFunc.h"
#include "game/data/DataManager.h"
#include "game/mining/drops/ObjPool.h"
#include "game/panels/traders/UIPetMysterious.h"
#include "game/ui/RTMono.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/screens/UILoading.h"
#include "game/world/map/CreateMap.h"

namespace game {

REGISTER_COMPONENT(LevelScene);

namespace {

constexpr std::array preloaded_templates{"Test_01",  "jianzhu",     "FisherDock",      "groceries_01",
                                         "Rock",     "house",       "polySurface3",    "RoadUnLoad",
                                         "InTheOre", "Island_Boat", "weapon/weaponGun"};
constexpr float settle_seconds = 1;  // For the new world to find its feet behind the loading screen.

std::string MapTemplatePath(std::string_view name) {
    return fmt::format("map/{}", name);
}

std::string WorldScene(std::string_view kind) {
    return fmt::format("{}{}{}", kind, World::Index(), CreateMap::channelstr);
}

}  // namespace

Asset<Template> LevelScene::FindMapTemplate(std::string_view name) {
    // Without a level, or for a name that was not preloaded, the path is tried: "Rock" becomes
    // "map/Rock".
    if (Instance) {
        const auto& preloaded = Instance->InitData.prefabDic;
        if (const auto found = preloaded.find(name); found != preloaded.end()) return found->second;
    }
    return assets::try_load<Template>(MapTemplatePath(name));
}

void LevelScene::Initialize() {
    Instance = this;
}

void LevelScene::on_destroy() {
    // The pool is cleared together with the level, but left alone while the whole program shuts
    // down.
    if (!is_shutting_down()) ObjPool::Instance().Destroy();
}

Routine LevelScene::StartSetup() {
    co_await BuildLevel();
    co_await BaseScene::StartSetup();
}

Routine LevelScene::BuildLevel() {
    // The flag must be copied before LoadWorld, or the test below would find it cleared and close
    // a loading screen that was not opened.
    const bool by_boat = CreateMap::是否乘坐船;  // The map root clears the flag as it wakes.
    if (!by_boat) UILoading::I().Show();
    co_await Preload();
    co_await LoadWorld();

    co_await seconds(settle_seconds);
    if (!by_boat) UILoading::I().SetProgress(1, no_owner, [] { UILoading::I().FadeHide(); });
    UIOre::I().Show(true);
    UIPetMysterious::I().Show();

    co_await seconds(settle_seconds);
    assets::release_unused();
}

Routine LevelScene::Preload() {
    InitData = {};
    for (const char* name : preloaded_templates) {
        try {
            InitData.prefabDic.emplace(name, assets::load<Template>(MapTemplatePath(name)));
        } catch (const ContentError& failure) {
            // A missing template does not stop the level: FindMapTemplate tries its path again
            // when it is asked for.
            log::warning("Not preloaded: {}", failure.what());
        }
        // One template per frame lets the loading screen keep drawing.
        co_await next_frame();
    }
}

Routine LevelScene::LoadWorld() {
    // The suffix must be set before the scene names are built: index 2 then gives "Demo2_channel"
    // and "StoneMiner2_channel".
    if (DataManager::OtherChannel() == Const::submarine) CreateMap::channelstr = "_channel";
    mono = find_object("配置")->require<RTMono>();

    for (const char* kind : {"Demo", "StoneMiner"}) {
        const std::string name = WorldScene(kind);
        const SceneLoad load = GlobalFunc::LoadScene(name, LoadMode::additive);
        co_await until([&] { return load.done(); });
        // Each scene is awaited before the next is requested, so the second one ends up active if
        // both load. One that failed is passed over.
        if (scenes::is_loaded(name)) GlobalFunc::SetActiveScene(name);
    }
}

}  // namespace game
