/*
 * Draws an album of three pages, tells the stories of found pieces and pays out a page's reward.
 * The constructor builds the pages once and binds their buttons; `Show` then redraws pieces and
 * rewards from the album's data through `更新数据`, and so does a claim after marking the page's rows.
 * One bubble serves all the slots: a tap moves it to the tapped slot, and the key of the open
 * story decides between opening and closing. The game's input is off from `Show` until `Hide`.
 */
#include "game/panels/sea/UICollector.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text/utf8.h"
#include "game/buildings/sea/BuildingCollector.h"
#include "game/core/input/InputManager.h"
#include "game/data/features/CollectorDataManager.h"
#include "game/data/features/SubmarineDataManager.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/screens/UIDialog.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {
namespace {

const Color lit{1, 1, 1, 1}, dimmed{0, 0, 0, 0.3f};

const Vec3 bubble_place{0, 90, 0};
constexpr float body_height = 200, tail_height = 24.47f;
constexpr float leftmost_body_shift = 166, leftmost_tail_shift = -230;

constexpr int 字符长度 = 18,
              字符长度1 = 30;  // The length of a line: in Chinese characters, and in bytes of any other text.
constexpr int chinese_line_height = 100, other_line_height = 62;
constexpr int least_lines = 2, maxW = 600, text_margin = 40;

CollectorDataManager& Album() {
    return CollectorDataManager::Instance();
}

// A piece without an album entry counts as not found, and so does one that is merely listed.
bool IsFound(const CollectorData& row) {
    const Collector* piece = Album().单个数据(row.name);
    return piece && piece->解锁 > Collector::listed;
}

}  // namespace

UICollector::UICollector() {
    LoadPrefab("UI/UICollector", UILayer::Canvas2DMain);
    对话框 = mono()->FindGameObject("文本3");
    对话箭头 = mono()->FindGameObject("文本2");
    对话箭头1 = mono()->FindGameObject("文本4");
    bubbleImg = mono()->Find<Image>("文本1");
    bubbleText = mono()->Find<Text>("文本");
    for (const char* category : {"沉船", "文明", "王国"}) AddPage(category);
    BindButton("退出", [this] { Hide(); });
}

void UICollector::AddPage(const char* category) {
    const Ref<Object> slots = mono()->FindGameObject(category)->at("Kong");
    Page& page = pages_.emplace_back();
    // Taken after the entry is added, so the pages count from 1 in the constructor's order: 沉船 is
    // 1, 文明 2 and 王国 3. Reordering them there would pair the pages with other rows of the table.
    page.tabid = static_cast<int>(pages_.size());
    page.category = category;

    for (int index = 0; index < places; ++index) {
        const Ref<Object> slot = slots->at(std::to_string(index));
        page.Colls[index] = {slot->require<Button>(), slot->at("New"), slot->at("Image")->require<Image>()};
        // The row is looked up once, here, but whether it has been found is asked at each tap, so
        // a piece found later opens without a new binding.
        page.Colls[index].当前点击->clicked.connect(this, [this, row = 数据解析(page.tabid, index + 1), slot, index] {
            if (row && IsFound(*row)) Ons(*row, slot, index);
        });
    }

    const Ref<Object> reward = slots->at(std::to_string(places));
    page.claim = reward->require<Button>();
    page.可获得 = reward->at("guang");
    page.Dui = reward->at("dui");
    page.可获得的砖石 = reward->at("Text")->require<Text>();
    page.兑换背景 = reward->at("Button")->require<Image>();
    // Captures the index, since adding a further page may move the elements of `pages_` and leave
    // a reference to this one dangling.
    page.claim->clicked.connect(this, [this, index = page.tabid - 1] { Claim(pages_[index]); });
}

void UICollector::Show() {
    UIBase::Show();
    Root()->set_sibling_index(-1);  // Over any panel that was made later.
    更新数据();
    InputManager::Instance().isInputEnable = false;
}

void UICollector::Hide() {
    UIBase::Hide();
    InputManager::Instance().isInputEnable = true;
    CloseBubble();
    if (BuildingCollector::Instance) BuildingCollector::Instance->判断是否获得碎片();
}

// The pages.

const CollectorData* UICollector::数据解析(int tabid, int place) {
    const CollectorDataManager::Places* page = Album().mTabId.find(tabid);
    return page ? page->find(place) : nullptr;
}

bool UICollector::是否可以获得(int tabid) {
    // `at` needs the page to be in the table; `ShowReward` makes sure of that by looking up its
    // last row first.
    return std::ranges::all_of(Album().mTabId.at(tabid), [](const auto& entry) { return IsFound(*entry.second); });
}

void UICollector::更新数据() {
    for (int index = 0; index < places; ++index) {
        for (const Page& page : pages_) {
            if (const CollectorData* row = 数据解析(page.tabid, index + 1)) On(*row, page.Colls[index]);
        }
    }
    for (const Page& page : pages_) ShowReward(page);
}

void UICollector::On(const CollectorData& row, const Coll& slot) {
    if (!Album().OnPetKey(row.name)) Album().OnAddCollector(row.name, row.place, Collector::listed);
    const int state = Album().单个数据(row.name)->解锁;
    slot.当前图片->set_color(state > Collector::listed ? lit : dimmed);
    slot.newObj->set_active(state == Collector::found);
    // The badge was set from the state read before this write, so it stays lit for the present
    // drawing although the piece is now recorded as seen.
    if (state == Collector::found) Album().OnAddCollector(row.name, row.place, Collector::seen);
}

void UICollector::ShowReward(const Page& page) {
    const CollectorData* last = 数据解析(page.tabid, places);
    const bool complete = last && 是否可以获得(page.tabid);
    // `Claim` marks every row of the page, but the last one's mark alone decides here. `complete`
    // comes first because it proves that this row has an album entry to read.
    const bool claimed = complete && Album().单个数据(last->name)->是否已经获得奖励();
    page.可获得的砖石->set_text(std::to_string(SubmarineDataManager::Instance().收藏家(page.category)));
    page.claim->set_interactable(complete && !claimed);
    page.可获得->set_active(complete && !claimed);
    page.Dui->set_active(claimed);
    page.兑换背景->set_color(complete ? lit : dimmed);
}

void UICollector::Claim(const Page& page) {
    // The sum is read back from the label that `ShowReward` wrote, so that label must hold nothing
    // but the amount.
    UIOre::I().OnTotalGemstone(parse_amount(page.可获得的砖石->text()));
    for (const auto& [place, row] : Album().mTabId.at(page.tabid)) Album().保存是否获得奖励(row->name);
    更新数据();
}

// The stories.

void UICollector::Ons(const CollectorData& row, const Ref<Object>& slot, int index) {
    if (当前对话是否一致 == row.txt) return CloseBubble();
    当前对话是否一致 = row.txt;
    对话框->set_parent(slot, Keep::local);
    对话框->set_local_position(bubble_place);
    对话箭头1->set_local_position({index == 0 ? leftmost_body_shift : 0, body_height, 0});
    对话箭头->set_local_position({index == 0 ? leftmost_tail_shift : 0, tail_height, 0});
    OnSendBtnClick(LanguagesManager::Name(row.txt));
    对话框->set_active(true);
}

void UICollector::CloseBubble() {
    对话框->set_active(false);
    当前对话是否一致.clear();
}

void UICollector::OnSendBtnClick(const std::string& text) {
    const bool chinese = UIDialog::checkString(text);
    const int length = chinese ? static_cast<int>(utf8::decode(text).size()) : UIDialog::StringLength(text);
    const int line_length = chinese ? 字符长度 : 字符长度1;
    // Rounds up to whole lines, and to two at least. 40 Chinese characters give (40 + 17) / 18 = 3
    // lines and a height of 300; a length of 70 in other text gives (70 + 29) / 30 = 3 lines and
    // 186.
    const int lines = std::max((length + line_length - 1) / line_length, least_lines);
    const Vec2 size(maxW, lines * (chinese ? chinese_line_height : other_line_height));
    bubbleImg->rect().set_size(size);
    bubbleText->rect().set_size(size - Vec2(text_margin, 0));
    bubbleText->set_text(text);
}

}  // namespace game
