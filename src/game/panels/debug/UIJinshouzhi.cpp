/*
 * Builds a list of cheats over the rows of a prefab. Each cheat is an `ItemObj` that names its
 * row, fills the row's input field and reacts to its button, while the panel only pairs items with
 * rows by position. Steering is off from `Show` to `Hide`. Some items step through a fixed choice
 * and write the result into the field; others parse what was typed there and refuse what is not a
 * number.
 */
#include "game/panels/debug/UIJinshouzhi.h"

#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/text.h"
#include "game/core/Const.h"
#include "game/core/input/InputManager.h"
#include "game/data/ChannelDataManager.h"
#include "game/mining/timers/TimeManagement.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/screens/UIConfirmShowAd.h"
#include "game/ui/screens/UITips.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

// Base of the rows: `SetItemObj` stores the row and calls `init`, which is expected to call
// `Bind`, and a click then reaches `OnSwitch`. A row that skips `Bind` has no connected button.
class UIJinshouzhi::ItemObj : public Tracked {
public:
    void SetItemObj(const Object& item) {
        // Must be set before `init`, because every helper below looks its controls up through it.
        _mono = item.require<RTMono>();
        init();
    }

protected:
    virtual void init() = 0;
    virtual void OnSwitch() = 0;

    /// Names the row, fills its input field and connects its button.
    void Bind(std::string name, std::string input) {
        _mono->Find<Text>("名称")->set_text(std::move(name));
        SetInput(std::move(input));
        const Ref<Button> button = _mono->Find<Button>("切换按钮");
        button->set_interactable(true);
        button->clicked.connect(this, [this] {
            UITips::I().Hide();  // While game time stands still, the last refusal would stay for good.
            OnSwitch();
        });
    }

    const std::string& Input() const { return _mono->Find<InputField>("输入")->text(); }
    void SetInput(std::string text) { _mono->Find<InputField>("输入")->set_text(std::move(text)); }
    static void RefuseInput() { UITips::I().Show("输入格式错误", false); }

    Ref<RTMono> _mono;
};

namespace {

using ItemObj = UIJinshouzhi::ItemObj;

/// Steps through the cohorts.
class ChannerItem : public ItemObj {
    // Shows the current cohort, though stepping begins at the table's first entry.
    void init() override { Bind("渠道", ChannelDataManager::Instance().GetChannel()); }

    void OnSwitch() override {
        const std::vector<ChannelData>& cohorts = ChannelDataManager::Instance().GetAllItem();
        const std::string& name = cohorts.at(index).Name;
        ChannelDataManager::SetChannel(name);
        SetInput(name);
        // Wraps round: with 3 cohorts the taps give 0, 1, 2 and then 0 again. The index already
        // points at the next one while the field shows the one just chosen.
        index = (index + 1) % cohorts.size();
    }

    std::size_t index = 0;
};

/// Steps through the languages.
class LanItem : public ItemObj {
    static constexpr const char* LangEnum[] = {"English",  "Arabic", "ChineseSimplified", "ChineseTraditional",
                                               "French",   "German", "Indonesian",        "Italian",
                                               "Japanese", "Korean", "Portuguese",        "Russian",
                                               "Spanish",  "Thai",   "Vietnamese"};

    // Shows the first name in the list, whatever language is active. The first tap then switches
    // to it.
    void init() override { Bind("语言", LangEnum[i]); }

    void OnSwitch() override {
        // Keeps the current text table and changes only the language.
        LanguagesManager::Instance().Initialize(LanguagesManager::TableName(), LangEnum[i]);
        SetInput(LangEnum[i]);
        i = (i + 1) % std::size(LangEnum);
    }

    std::size_t i = 0;
};

/// Adds the typed amount of one currency, which may be negative.
class AddMoneyItem : public ItemObj {
public:
    enum class Currency { gems, gold, ore };
    AddMoneyItem(Currency type, std::string name) : type(type), name_(std::move(name)) {}

private:
    void init() override {
        Bind(name_, "0");
        _mono->Find<Text>("值")->set_text("0");
        _mono->FindGameObject("切换按钮")->at("Text")->require<Text>()->set_text("确定");
    }

    void OnSwitch() override {
        const std::optional<Amount> amount = try_parse_amount(Input());
        // Text that does not parse changes no balance.
        if (!amount) return RefuseInput();
        switch (type) {
            case Currency::gems: UIOre::I().OnTotalGemstone(*amount); break;
            case Currency::gold: UIOre::I().OnGold(*amount); break;
            case Currency::ore:
                UIOre::I().OnFlushRock(*amount);
                // Ore also opens this panel after it is added, unlike the other two currencies.
                UIConfirmShowAd::I().Show();
                break;
        }
    }

    Currency type;
    std::string name_;
};

/// Has rewarded ads pay at once.
class AdvOnItem : public ItemObj {
    /// What the next tap does: "switch off" or "switch on".
    static std::string NextAction() { return AdsManager::instance->isAdvOn ? "关闭" : "打开"; }

    void init() override {
        // Without an ads manager the button is never connected, so `OnSwitch` may use the manager
        // unchecked.
        if (AdsManager::instance) Bind("Adv开关", NextAction());
    }

    void OnSwitch() override {
        AdsManager::instance->isAdvOn = !AdsManager::instance->isAdvOn;
        // The field names the next action, so it must be written after the flag has flipped.
        SetInput(NextAction());
    }
};

/// Has every rock drop the typed kind of prop; 0 is none.
class DropProtem : public ItemObj {
    static constexpr int last_kind = 5;

    void init() override {
        // The field starts with the kind in force. Without a timer object the row stays unbound.
        if (TimeManagement::Instance) Bind("掉道具", std::to_string(TimeManagement::Instance->mRockBool));
    }

    void OnSwitch() override {
        const std::optional<int> kind = try_parse_int(Input());
        if (!kind) return RefuseInput();
        // Typing 9 shows 5 and sets 5. A negative number passes the parse but leaves the setting
        // as it was.
        if (*kind > last_kind) SetInput(std::to_string(last_kind));
        if (*kind >= 0 && TimeManagement::Instance) TimeManagement::Instance->mRockBool = std::min(*kind, last_kind);
    }
};

}  // namespace

// Both are defined here and not in the header, because destroying the list needs the complete
// `ItemObj`, which only this file has.
UIJinshouzhi::UIJinshouzhi() = default;
UIJinshouzhi::~UIJinshouzhi() = default;

void UIJinshouzhi::Show() {
    LoadPrefab("UI/UIJinshouzhi", UILayer::Canvas2DTop);
    InputManager::Instance().isInputEnable = false;
    BindButton("退出", [this] { Hide(); });
    initList();
    UIBase::Show();
}

void UIJinshouzhi::Hide() {
    UIBaseDestory::Hide();
    list.clear();
    InputManager::Instance().isInputEnable = true;
    Const::SetIsGamePlaying(true);
}

void UIJinshouzhi::initList() {
    using Currency = AddMoneyItem::Currency;
    // Items of an earlier showing point at that showing's rows, so the list starts afresh.
    list.clear();
    list.push_back(std::make_unique<ChannerItem>());
    list.push_back(std::make_unique<LanItem>());
    list.push_back(std::make_unique<AddMoneyItem>(Currency::gems, "加钻石"));
    list.push_back(std::make_unique<AddMoneyItem>(Currency::gold, "加金币"));
    list.push_back(std::make_unique<AddMoneyItem>(Currency::ore, "加矿石"));
    list.push_back(std::make_unique<AdvOnItem>());
    list.push_back(std::make_unique<DropProtem>());

    const std::vector<Ref<Object>> rows = _mono->FindGameObject("父节点")->children();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Item k takes row k, so the order of the pushes above is the order on the screen. With 7
        // items and 9 rows, rows 7 and 8 are hidden.
        rows[k]->set_active(k < list.size());
        if (k < list.size()) list[k]->SetItemObj(*rows[k]);
    }
}

}  // namespace game
