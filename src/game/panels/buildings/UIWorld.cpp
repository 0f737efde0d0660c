/*
 * Lists the worlds and moves the player to the next one. Each showing copies a template row per
 * world, and the row sets its own marks, texts and picture from the world's data. Whether a row
 * can be entered depends on the current world's index and on the main city's level. A permitted
 * click goes to `MoveTo`, which stores the new index, tells the listeners, hides the panels and
 * reloads the scene.
 */
#include "game/panels/buildings/UIWorld.h"

#include "engine/assets/fields.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/texture.h"
#include "engine/scene/messages.h"
#include "game/core/GlobalFunc.h"
#include "game/core/input/InputManager.h"
#include "game/data/DataManager.h"
#include "game/data/World.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/data/world/WorldDataManager.h"
#include "game/ui/screens/UILoading.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {
namespace {

const Vec2 list_place{0, -160};

bool IsNext(const WorldData& world) {
    return world.id == World::Index() + 1;
}

// Worlds up to the current one are never locked. From world 2, a world 3 that needs house level 8
// is locked at level 7 and open at 8.
bool IsLocked(const WorldData& world) {
    return world.id > World::Index() && MainCityDataManager::MainCityData_LV() < world.houseLevel;
}

std::string Requirement(const WorldData& world) {
    // Only the next world shows the house level against the one it needs; the other rows get the
    // general tip.
    if (!IsNext(world)) return LanguagesManager::Name("worldunlocktip");
    return fmt::format("{} {} <color=#FF8838>{}</color>/ {}", LanguagesManager::Name("house"),
                       LanguagesManager::Name("lv"), MainCityDataManager::MainCityData_LV(), world.houseLevel);
}

// What still stands of the old world saves under its own keys as it goes: see `BuildingObj::WorldKey`.
void MoveTo(int world) {
    // Set before the message goes out, so that listeners who ask for the index get the new world.
    World::SetIndex(world);
    UILoading::isChangeWorld = true;
    messages::send(World::changed_message);
    UIBase::HideAll();
    GlobalFunc::LoadScene("Game");
    DataManager::mAccount->theNoviceWhos.clear();
}

}  // namespace

void UIWorld::Show() {
    LoadPrefab("UI/UIWorld", UILayer::Canvas2DBase);
    InputManager::Instance().isInputEnable = false;
    BindButton("退出", [this] { Hide(); });
    物件 = mono()->FindGameObject("物件");
    父节点 = mono()->FindGameObject("父节点");
    initList();
    UIBaseAniDestory::Show();
}

void UIWorld::Hide() {
    UIBaseAniDestory::Hide();
    InputManager::Instance().isInputEnable = true;
}

void UIWorld::initList() {
    父节点->require<Rect>()->set_anchored_position(list_place);
    for (const WorldData& world : WorldDataManager::Instance().GetAllItem()) {
        const Ref<Object> row = 物件->duplicate(父节点);
        row->set_name(world.name);
        row->reset_placement();
        // This object lives only for the call, which is why the click handler in `init` copies
        // what it needs and does not keep `this`.
        WorldItemObj{world, row->require<RTMono>(), mono()}.init();
        row->set_active(true);
    }
    mono()->FindGameObject("即将到来")->set_sibling_index(-1);
}

void UIWorld::WorldItemObj::init() const {
    // A world two steps ahead stays closed even when the city's level would suffice.
    const bool is_open = IsNext(_data) && !IsLocked(_data);
    _mono->FindGameObject("锁")->set_active(IsLocked(_data));
    _mono->FindGameObject("红点")->set_active(_data.id == World::Index());
    _mono->FindGameObject("新地图开启")->set_active(is_open);
    _mono->Find<Text>("倍率")->set_text(split(LanguagesManager::Name("profit"), '@').front() +
                                        std::to_string(_data.baseRevenueRate));
    _mono->Find<Text>("等级")->set_text(Requirement(_data));
    _mono->Find<Text>("名字")->set_text(LanguagesManager::Name(_data.name));

    // World ids start at 1 and pictures at 0, so world 3 takes picture 2.
    const Value picture = uiMono->FindObjectArray("背景图").at(_data.id - 1);
    _mono->Find<Image>("背景按钮")->set_picture(read_as<Asset<Texture>>(picture));
    _mono->Find<Button>("背景按钮")->clicked.connect(_mono, [is_open, id = _data.id] {
        GlobalFunc::PlayBtnSound();
        // Decided when the row was built. A click on another row only makes the sound.
        if (is_open) MoveTo(id);
    });
}

}  // namespace game
