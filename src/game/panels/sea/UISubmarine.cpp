/*
 * Takes a dive from the scan to the claimed rewards. Opening the radar page runs `Scan`, which
 * drops the last choice and sets `Line` going; once points are handed in, a chosen point or a
 * rewarded ad leads to `Explore`. That sends the submarine off, and rolls, saves and lays out the
 * haul straight away, though the reward page is opened separately. `领奖` later clears the save and
 * pays out `haul_`. After a restart, the first page to be opened brings an unclaimed haul back,
 * and `是否已经使用过` tells that `haul_` is filled and still unpaid.
 */
#include "game/panels/sea/UISubmarine.h"

#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/texture.h"
#include "game/buildings/sea/BuildingCollector.h"
#include "game/buildings/sea/BuildingSubmarine.h"
#include "game/core/input/InputManager.h"
#include "game/data/features/CollectorDataManager.h"
#include "game/data/features/SubmarineDataManager.h"
#include "game/panels/sea/Line.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {
namespace {

constexpr int first_entries = 8;

// The reward pictures: three pieces for each category, whose places count from 1, and then the currencies.
constexpr std::pair<std::string_view, int> picture_offsets[] = {{"沉船", -1}, {"文明", 2}, {"王国", 5}};
// The pieces fill pictures 0 to 8, as place 3 of the last category gives 5 + 3 = 8, so the
// currencies follow from 9. The prefab's picture list has to keep this order.
constexpr int ore_picture = 9, gold_picture = 10, gem_picture = 11;

const Vec3 hand_at_point{20, -100, 0}, hand_at_button{250, -150, 0};
constexpr float hand_slide_seconds = 1;

const SavedFlag hand_is_due("Submarine_xinshouNew", true);

}  // namespace

UISubmarine::UISubmarine() {
    LoadPrefab("UI/UISubmarine", UILayer::Canvas2DBase);
    不同界面 = mono()->FindGameObjectArray("不同界面");
    雷达按钮 = mono()->FindGameObjectArray("雷达按钮");
    新手指导 = mono()->FindGameObject("新手知道");
    探索提示 = mono()->Find<Text>("探索提示");
    本次探索奖励 = mono()->Find<Text>("本次探索奖励");
    mono()->Find<Text>("本次探索奖励说明")->set_text(LanguagesManager::Name("resuil_text"));
    for (int i = 0; i < first_entries; ++i) AddEntry();
    BindButtons();
}

void UISubmarine::BindButtons() {
    BindButton("开始", [this] { 开始区域(); });
    BindButton("关闭界面", [this] { Hide(); });
    BindButton("确定", [this] { OfferPoints(); });
    开始探索 = BindButton("开始探索", [this] { ExploreChosen(); });
    BindButton("全部探索", [this] {
        临时存储雷达数据.clear();
        RequestAd(AdsEvent::潜艇全部探索);
    });
    BindButton("重新扫描", [this] { RequestAd(AdsEvent::一袋金币获得); });
    BindButton("立即完成探索按键", [this] { RequestAd(AdsEvent::潜艇立即返回); });
    for (const char* claim : {"领取探索奖励", "领取奖励"}) BindButton(claim, [this] { 领奖(); });
}

void UISubmarine::Show() {
    UIBase::Show();
    Root()->set_sibling_index(-1);  // Over any panel that was made later.
    InputManager::Instance().isInputEnable = false;
}

void UISubmarine::Hide() {
    UIBase::Hide();
    是否选着探索点 = false;
    InputManager::Instance().isInputEnable = true;
}

void UISubmarine::潜水艇界面切换(当前类型 type) {
    using enum 当前类型;
    类型 = type;
    // The order must match the prefab's page objects. `开始探索` is absent because a point is chosen
    // on the radar page, where `OfferPoints` merely swaps the buttons.
    const std::array pages{等待探索, 确定开始探索, 立即完成探索, 探索完成奖励};
    for (std::size_t i = 0; i < pages.size(); ++i) 不同界面.at(i)->set_active(type == pages[i]);

    // The save holds an unclaimed dive but memory does not, which is the case after a restart.
    if (SubmarineDataManager::是否已使用() && !是否已经使用过) RestoreHaul();
    if (type == 探索完成奖励 && BuildingCollector::Instance && !BuildingCollector::Instance->Collector_bool()) {
        BuildingCollector::Instance->打开收藏家();
    }
    Show();
    if (type == 确定开始探索) Scan();  // The radar comes to life with its first showing.
}

// The radar.

void UISubmarine::Scan() {
    类型 = 当前类型::确定开始探索;
    探索点.clear();
    当前探索点ID = -1;
    是否选着探索点 = false;
    新手指导->set_active(false);
    for (const Ref<Object>& group : 雷达按钮) group->set_active(false);
    探索提示->set_text(LanguagesManager::Name("searching"));
    Line::Instance->初始化光点位置();
}

void UISubmarine::选择探索点(const std::vector<int>& points) {
    探索点 = points;
    // Stays disabled until a point is tapped, as the scan has dropped the earlier choice.
    开始探索->set_interactable(false);
    OfferPoints();
    AnalyticDataHelper::Setadv_pageshow(AdsType::adv激励视频, AdsEvent::潜艇全部探索);
}

void UISubmarine::OfferPoints() {
    类型 = 当前类型::开始探索;
    雷达按钮.at(0)->set_active(true);
    雷达按钮.at(1)->set_active(false);
    探索提示->set_text(LanguagesManager::Name("choose_exploration"));
}

void UISubmarine::选择探索点(int id) {
    当前探索点ID = id;
    是否选着探索点 = true;
    开始探索->set_interactable(true);
    if (!新手指导->active_self()) return;
    新手指导->set_parent(开始探索->object());
    新手指导->set_local_scale(1);
    tween::move_local(新手指导, hand_at_button, hand_slide_seconds);
}

void UISubmarine::新手引导位置(const Ref<Object>& pos) {
    if (!hand_is_due.Get()) return;
    hand_is_due.Set(false);
    新手指导->set_parent(pos, Keep::local);
    新手指导->set_local_position(hand_at_point);
    新手指导->set_active(true);
}

// Diving.

void UISubmarine::RequestAd(AdsEvent placement) {
    // `OnAdRewarded` is told no placement, so it is remembered here; a later request replaces an
    // earlier one.
    requested_ad_ = placement;
    AnalyticDataHelper::Setadv_clik(AdsType::adv激励视频, placement);
    AdsManager::instance->TryShowRewardAds(placement, nullptr, this);
}

void UISubmarine::OnAdRewarded() {
    // Taking the placement also resets it, so a repeated callback finds `NONE` and does nothing.
    const AdsEvent placement = std::exchange(requested_ad_, AdsEvent::NONE);
    // Dives only while points are on offer: a scan begun in the meantime has emptied `探索点`.
    if (placement == AdsEvent::潜艇全部探索 && 类型 == 当前类型::开始探索) ExploreAll();
    if (placement != AdsEvent::一袋金币获得) return;
    // Emptying the kept finds lets the next scan bring new ones. If the radar page is not showing,
    // that scan waits until the page is opened again.
    临时存储雷达数据.clear();
    if (isShow() && 不同界面.at(1)->active_self()) Scan();
}

void UISubmarine::ExploreChosen() {
    if (是否选着探索点) Explore({当前探索点ID}, std::to_string(当前探索点ID));
    if (AdsManager::IsAllowShowInters) AdsManager::instance->ShowInterstitialVideo(AdsEvent::潜艇探索, {}, false, true);
}

void UISubmarine::ExploreAll() {
    std::string report;
    // Finds 4, 7 and 2 are reported as "4;7;2;", while a dive to one chosen point reports its
    // number without a semicolon.
    for (const int find : 探索点) report += fmt::format("{};", find);
    Explore(探索点, report);
}

void UISubmarine::Explore(const std::vector<int>& finds, const std::string& report) {
    const Ref<BuildingSubmarine>& submarine = BuildingSubmarine::Instance;
    if (!submarine || !submarine->IsReady()) return;  // An ad's reward may come late.
    // `finds` must not refer to this list, or it would be empty from here on. `ExploreAll` passes
    // `探索点`, a separate list that `Hide` leaves alone too.
    临时存储雷达数据.clear();
    submarine->潜水艇下潜(false, finds.size() > 1);
    AnalyticDataHelper::SetSubmarine_go(static_cast<int>(finds.size()), report);
    矿石数量(finds);
    Hide();
}

void UISubmarine::矿石数量(const std::vector<int>& finds) {
    SubmarineDataManager::Set是否已使用(true);
    SubmarineDataManager::OnStorage(finds);
    探索几个区域 = static_cast<int>(finds.size());
    DiveHaul haul = DiveHaul::Roll(finds);
    // Has to precede the move below, after which `haul` can no longer be relied on.
    haul.Store();
    赋值奖励界面(std::move(haul));
}

// The rewards of a dive from an earlier run are those that it rolled, so a quit on the reward page rolls nothing anew.
// An older version saved only the finds.
void UISubmarine::RestoreHaul() {
    const std::vector<int> finds = SubmarineDataManager::Instance().StoredFinds();
    std::optional<DiveHaul> haul = DiveHaul::Stored();
    if (!haul) return 矿石数量(finds);
    // Set first, because the call below writes this count into the page's text.
    探索几个区域 = static_cast<int>(finds.size());
    赋值奖励界面(std::move(*haul));
}

// The rewards.

void UISubmarine::AddEntry() {
    const Ref<Object> copy = mono()->FindGameObject("自己")->duplicate(mono()->FindGameObject("父物体"));
    copy->set_name(std::to_string(entries_.size()));
    entries_.push_back({
        .Go = copy,
        .New = copy->at("Chong"),
        .Dui = copy->at("Dui"),
        .DuiTxt = copy->at("Dui/Text")->require<Text>(),
        .右下角 = copy->at("Image"),
        .Num = copy->at("Image/Text")->require<Text>(),
        .Ima = copy->at("Ima")->require<Image>(),
    });
}

// The reference holds only until the next call, since a call that finds all entries in use grows
// `entries_` and may move them. Both callers finish with one entry before they ask for another.
const UISubmarine::Stone& UISubmarine::NextEntry(int picture) {
    if (used_entries_ == entries_.size()) AddEntry();
    const Stone& entry = entries_[used_entries_++];
    entry.Ima->set_picture(read_as<Asset<Texture>>(mono()->FindObjectArray("获得奖励图片").at(picture)));
    entry.Ima->fit_to_picture();
    for (const Ref<Object>& badge : {entry.New, entry.Dui, entry.右下角}) badge->set_active(false);
    entry.Go->set_active(true);
    return entry;
}

void UISubmarine::赋值奖励界面(DiveHaul haul) {
    haul_ = std::move(haul);
    是否已经使用过 = true;
    used_entries_ = 0;
    for (const Stone& entry : entries_) entry.Go->set_active(false);

    for (const auto& [picture, amount] :
         {std::pair{ore_picture, haul_.num}, {gold_picture, haul_.coin}, {gem_picture, haul_.dim}}) {
        // A currency of zero takes no entry, so whatever follows moves up.
        if (amount <= 0) continue;
        const Stone& entry = NextEntry(picture);
        entry.右下角->set_active(true);
        entry.Num->set_text(UIOre::OnValue(amount));
    }
    ShowPieces();
    本次探索奖励->set_text(replace_all(LanguagesManager::Name("resuil_text"), "@",
                                       fmt::format("<color=#00FCFF>{}</color>", 探索几个区域)));
}

void UISubmarine::ShowPieces() {
    const CollectorDataManager& album = CollectorDataManager::Instance();
    dim1 = 0;
    临时发送打点判断 = false;
    int offset = 0;
    for (const auto& [category, places] : haul_.lia) {
        for (const auto& [name, first] : picture_offsets) {
            if (name == category) offset = first;
        }
        for (std::size_t i = 0; i < places.size(); ++i) {
            // 文明 has the offset 2, so its place 1 shows picture 3.
            const Stone& entry = NextEntry(offset + places[i]);
            // Compared with the album as it stands before the claim, since `领奖` adds the pieces
            // only later.
            const bool is_new = !album.是否获得过此物体(category, places[i]);
            临时发送打点判断 |= is_new;
            // Only a category's first piece can wear the badge. A later one pays gems even if it is new.
            if (is_new && i == 0) {
                entry.New->set_active(true);
                continue;
            }
            const int gems = album.砖石(category, places[i]);
            entry.Dui->set_active(true);
            entry.DuiTxt->set_text(std::to_string(gems));
            // This sum is not read from the saved haul but worked out anew whenever the page is
            // filled, and `领奖` adds it to the haul's own gems.
            dim1 += gems;
        }
    }
}

void UISubmarine::领奖() {
    // The save is cleared before anything is paid, so an interruption in between does not leave a
    // haul that is both paid and still claimable.
    SubmarineDataManager::Set是否已使用(false);
    DiveHaul::Forget();
    if (BuildingSubmarine::Instance) BuildingSubmarine::Instance->潜水艇能量();
    // Lowering the flag here lets a second press close the panel without paying again.
    if (std::exchange(是否已经使用过, false)) {
        记录获得的奖励碎片();
        UIOre::I().OnFlushRock(haul_.num);
        UIOre::I().OnGold(haul_.coin, haul_.dim + dim1);
    }
    Hide();
}

void UISubmarine::记录获得的奖励碎片() {
    CollectorDataManager& album = CollectorDataManager::Instance();
    for (const auto& [category, places] : haul_.lia) {
        for (const int place : places) album.获得宝藏碎片(category, place);
    }
    if (const Ref<BuildingCollector>& collector = BuildingCollector::Instance) {
        collector->OnStart();
        collector->判断是否获得碎片();
    }
    if (!临时发送打点判断) return;
    log::info("临时发送打点判断");
    album.发送打点();
}

}  // namespace game
