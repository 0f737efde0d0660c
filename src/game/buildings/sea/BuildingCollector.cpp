/*
 * Swaps an empty plot for the collector once a flag saved per world says that he has moved in, and
 * lets the player's position drive the rest. Init reads the flag and hooks two zones: one opens
 * and hides his speech bubble, the other opens and closes the album.
 */
#include "game/buildings/sea/BuildingCollector.h"

#include "engine/assets/fields.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/data/Saved.h"
#include "game/data/features/CollectorDataManager.h"
#include "game/panels/sea/UICollector.h"
#include "game/ui/screens/UIDialog.h"
#include "game/ui/text/LanguagesManager.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(BuildingCollector);

namespace {

constexpr char unlocked_key[] = "Collector_bool";

bool HasNewPiece() {
    return CollectorDataManager::Instance().循环数据();
}

}  // namespace

void BuildingCollector::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields.required("人物", 人物);
    fields.required("感叹号", 感叹号);
    fields.required("对话碰撞", 对话碰撞);
    fields.required("对话框父节点", 对话框父节点);
    fields.required("最终位置", 最终位置);
    fields.required("Circle", Circle);
}

void BuildingCollector::Init() {
    Instance = this;
    if (Collector_bool()) Appear();
    判断是否获得碎片();
    RTEvent::OnPlayer(
        对话碰撞, this, [this] { Speak(); }, [] { UIDialog::I().Hide(); });
    RTEvent::OnPlayer(
        最终位置, this, [this] { OpenAlbum(); }, [this] { CloseAlbum(); });
}

bool BuildingCollector::Collector_bool() const {
    return SavedFlag(NumberedWorldKey(unlocked_key)).Get();
}

void BuildingCollector::打开收藏家() {
    SavedFlag(NumberedWorldKey(unlocked_key)).Set(true);
    Appear();
}

void BuildingCollector::OnStart() {
    // The flag stays unset here, so in this early state he talks, but OpenAlbum still turns the
    // player away.
    if (!Collector_bool() && HasNewPiece()) Appear();
}

void BuildingCollector::Appear() {
    人物->set_active(true);
    Circle->set_active(false);
}

void BuildingCollector::判断是否获得碎片() {
    // Until he has moved in, the mark is left as it is.
    if (Collector_bool()) 感叹号->set_active(HasNewPiece());
}

void BuildingCollector::Speak() {
    const char* line = platform::random::range(1, 3) == 1 ? "collect1" : "collect2";
    UIDialog::I().Show(LanguagesManager::Name(line), 对话框父节点);
}

void BuildingCollector::OpenAlbum() {
    if (!Collector_bool()) return;
    Kai = true;
    UICollector::I().Show();
}

void BuildingCollector::CloseAlbum() {
    // Kai is cleared on the way out whether or not the panel still shows; an album that was opened
    // from elsewhere stays open.
    if (std::exchange(Kai, false) && UICollector::I().isShow()) UICollector::I().Hide();
}

}  // namespace game
