/*
 * Runs the placeholder of a locked tile, from the level label through the price to the unlock.
 * Messages about the house, the stage and the free tiles refresh what shows and which sides are
 * open; the player's entering a zone starts the drain, which moves gold into the tile's row.
 * Drained and free tiles both end in UnLockRoad, which acts once and can tell the other
 * placeholders. A label routine may hold the camera, the camera priority and the hidden arrow, and
 * EndVisit gives them back.
 */
#include "game/world/guide/RoadUnLock.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/base/text.h"
#include "engine/canvas/text3d.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/scene/messages.h"
#include "game/buildings/home/BuildingHome.h"
#include "game/core/Const.h"
#include "game/core/behaviours/SmallBehaviours.h"
#include "game/core/logging/GameLog.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/sound/Vibration.h"
#include "game/data/DataManager.h"
#include "game/data/World.h"
#include "game/data/world/BuildingsDataManager.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/data/world/MapDataManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/RTMono.h"
#include "game/ui/hud/UIOre.h"
#include "game/world/guide/GuideCamera.h"
#include "game/world/guide/UINewhand1.h"
#include "game/world/map/CreateMap.h"
#include "game/world/map/LevelScene.h"
#include "game/world/map/MapPoint.h"

namespace game {

REGISTER_COMPONENT(RoadUnLock);

namespace {

constexpr char stage_message[] = "RoadUnLockShow";
constexpr char free_tiles_message[] = "RefreshRoadUnlock";
constexpr char chain_message[] = "RoadBuildingsShow";

constexpr float swap_seconds = 0.25f;
constexpr float new_ground_seconds = 0.2f;  // By then a tile that was just bought has ground to stand on.
constexpr float drain_cut_seconds = 0.5f;   // The drain is this much shorter than the configured time.
constexpr float tick_seconds = 0.05f;
constexpr float chain_visit_delay_seconds = 2, chain_visit_seconds = 2.5f;
constexpr int tutorial_sell_step = 4;

Amount Gold() {
    return DataManager::mAccount->TotalGold();
}

BuildingsDataManager& Sites() {
    return BuildingsDataManager::Instance();
}

}  // namespace

void RoadUnLock::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields("主屋图片", 主屋图片);
    fields("主屋物体", 主屋物体);
    fields.required("pads", pads_);
}

const MapData& RoadUnLock::Row() const {
    return *mapPoint->TableMapData();
}

bool RoadUnLock::IsStageOpen() const {
    return MapDataManager::Instance().GetUnlock(Row().lv);
}

bool RoadUnLock::IsHouseHighEnough() const {
    return MainCityDataManager::MainCityData_LV() >= Row().unlockLevel;
}

void RoadUnLock::Init() {
    金币值 = mono->Find<Text3D>("金币值");
    等级 = mono->Find<Text3D>("等级");
    父节点 = mono->FindGameObject("父节点");
    // A remaining price of 0 is taken as not set yet: a tile that costs 300 starts at 300, while
    // one with 120 left keeps its 120. A free tile stays at 0.
    if (Row().CurrentCost() == 0) Row().SetCurrentCost(Row().cost);

    // Listening starts before the first refresh, because that may unlock a free tile at once and
    // UnLockRoad then has to find the listeners it removes.
    messages::listen("Home_Rock", this, [this] { RefreshMessage(true); });
    messages::listen(stage_message, this, [this] { RoadUnLockShow(true); });
    messages::listen(chain_message, this, [this] { RoadUnLockShowForNewHand(); });
    messages::listen(free_tiles_message, this, [this] { RefreshRoadUnlock(); });
    RefreshMessage(false);
}

void RoadUnLock::on_destroy() {
    // The label routine may be cut off halfway, which would leave the camera away from the player
    // and the arrow hidden.
    if (!is_shutting_down()) EndVisit();
    BuildingObj::on_destroy();
}

// What it shows.

void RoadUnLock::RefreshMessage(bool msg) {
    // The listener for the house is not removed at the unlock, so an open tile is turned away
    // here.
    if (unlocked_) return;
    金币值->set_text(UIOre::OnValue(Row().CurrentCost() == 0 ? Amount(Row().cost) : Row().CurrentCost()));
    // While the house is too low, each message runs the routine again just to renew the level
    // label. Once the price is on its way it must not start twice.
    if (!shows_price_) {
        msgs = msg && IsStageOpen();  // A hidden placeholder is not worth the camera's trip.
        start_routine(MoveToTimeShibai());
    }
    RoadUnLockShow(false);  // A free tile may have completed the stage before, which sends no message.
    if (IsStageOpen()) UnlockIfFree();
}

void RoadUnLock::RoadUnLockShow(bool msg) {
    父节点->set_active(IsStageOpen());
    OpenApproaches();
    if (!msg) return;
    Timer::After(new_ground_seconds, this, [this] { OpenApproaches(); });
    UnlockIfFree();
}

// It is bought from any neighbour that the player can get to, so not from the far end of a bridge. A bridge is narrow,
// and counts only where there is no ground to stand on.
void RoadUnLock::OpenApproaches() {
    const auto names = mapPoint->GetAroundKey();
    std::array<bool, 4> open{}, ground{};
    for (std::size_t side = 0; side < names.size(); ++side) {
        const auto neighbour = CreateMap::Instance->FindTile(names[side]);
        // The neighbour is used only when its side is joined to the start, as the next line tests
        // that first.
        open[side] = CreateMap::Instance->IsJoinedToStart(names[side]);
        ground[side] = open[side] && !neighbour->GetShowBoxForRoad();
    }
    // With ground on side 0 and a bridge on side 2, only side 0 opens; with the bridge alone, side
    // 2 does.
    const auto& approaches = ground == std::array<bool, 4>{} ? open : ground;
    // The boxes, the pads and the neighbours' names are matched by index, so all three must keep
    // the same order of sides.
    const auto zones = object().get_all<BoxCollider>();
    for (std::size_t side = 0; side < names.size(); ++side) {
        pads_[side]->set_active(approaches[side] && IsHouseHighEnough());
        // A zone opens whatever the house level, which on_trigger_enter tests for itself; the pad
        // appears only when paying is possible.
        zones.at(side)->set_enabled(approaches[side]);
    }
}

Routine RoadUnLock::MoveToTimeShibai() {
    ShowLevelLabel();
    if (!IsHouseHighEnough()) co_return;
    // Set before the first wait, so that a message during the swap does not start a second
    // routine.
    shows_price_ = true;
    hides_arrow_ = world == World::first;
    if (hides_arrow_) UINewhand1::I().箭头开关(false);
    // Claimed a second before the camera moves, so that building sites whose own visits come due
    // meanwhile hold back.
    if (msgs) Sites().镜头优先地块 = true;
    co_await seconds(1);

    // A free tile has no price to show, but the arrow and the priority still have to be given
    // back.
    if (Row().cost < 1) co_return EndVisit();
    if (msgs) Visit(true);
    co_await seconds(2);

    const Ref<Object> price = mono->FindGameObject("金币值物体"), level = mono->FindGameObject("等级物体");
    price->set_active(true);
    tween::scale(level, 0, swap_seconds);
    co_await seconds(swap_seconds);

    level->set_active(false);
    tween::scale(price, 1, swap_seconds);
    if (msgs) {
        co_await seconds(swap_seconds);
        Visit(false);
        // Keeps the priority for most of the two-second blend back to the player. A full visit
        // holds it for 1 + 2 + 0.25 + 0.25 + 1.9 = 5.4 seconds.
        co_await seconds(1.9f);
    }
    EndVisit();
}

void RoadUnLock::ShowLevelLabel() {
    if (主屋物体) 主屋物体->picture = 主屋图片.at(BuildingHome::Look());
    mono->FindGameObject("金币值物体")->set_active(false);
    mono->FindGameObject("等级物体")->set_active(true);
    等级->set_text(fmt::format("LV{}/{}", MainCityDataManager::MainCityData_LV(), Row().unlockLevel));
}

void RoadUnLock::Visit(bool on) {
    holds_camera_ = on;
    GuideCamera::Switch(on, object());
}

// Gives back whatever the label routine still holds, however it ended.
void RoadUnLock::EndVisit() {
    // Each flag is cleared as it is given back, so a second call, such as the one on destruction,
    // does nothing.
    if (holds_camera_) Visit(false);
    if (std::exchange(msgs, false)) Sites().镜头优先地块 = false;
    if (std::exchange(hides_arrow_, false)) UINewhand1::I().箭头开关(true);
}

// Paying.

void RoadUnLock::on_trigger_enter(Collider& other) {
    if (!IsPlayer(other) || !父节点 || !父节点->active_self() || !IsHouseHighEnough() || unlocked_) return;
    isStanding = true;
    // Stepping back in while a drain still runs only sets isStanding again; two drains would each
    // commit the same gold.
    if (!drain_.running()) drain_ = start_routine(花费金币());
}

void RoadUnLock::on_trigger_exit(Collider& other) {
    if (IsPlayer(other)) isStanding = false;
}

// Looks the time up in two comma lists, thresholds and durations, by the smaller of the price and
// the gold. With "0,100,1000" and "1,3", 250 due falls in the second span and gives 3. An amount
// below the first threshold, or at or above the last, gives 1. There must be a duration for each
// span, one fewer than the thresholds.
float RoadUnLock::GetTimeLength() const {
    const auto settings = LevelScene::mono->FindStringArray("解锁配置");
    const auto thresholds = split(settings.at(0), ','), durations = split(settings.at(1), ',');
    const float due = std::min(Row().CurrentCost(), Gold()).to_float();
    float result = 1;
    for (std::size_t i = 0; i + 1 < thresholds.size(); ++i) {
        if (parse_float(thresholds[i]) <= due && due < parse_float(thresholds[i + 1]))
            result = parse_float(durations.at(i));
    }
    return result;
}

Routine RoadUnLock::花费金币() {
    // Without gold nothing drains, but a player at tutorial step 4 moves on to step 5.
    if (Gold() <= 0) {
        Account& account = *DataManager::mAccount;
        if (account.NewCount() == tutorial_sell_step) account.SetNewCount(tutorial_sell_step + 1);
        co_return;
    }

    Amount cost = std::min(Row().CurrentCost(), Gold());  // Committed, and still to drain.
    const Curve curve = LevelScene::mono->Find<AniCure>("解锁曲线")->cure;
    // The default of 1 second leaves 0.5. At 0 or less the loop is skipped, which also avoids the
    // division by Length, and the payment is made in one go.
    const float Length = GetTimeLength() - drain_cut_seconds;
    GameLog::Debug("Length" + float_text(Length));
    const double timeLength = game_time() + Length;
    float timer = 0;

    while (isStanding && game_time() < timeLength && Row().CurrentCost() > 0) {
        // Each frame keeps the curve's share of what is left, so the shares compound.
        const float share = curve.at(static_cast<float>((timeLength - game_time()) / Length));
        // From 200 left, a share of 0.9 keeps 180 and pays 20; a share of 0.85 in the next frame
        // keeps 153 and pays 27. The clamp stops a curve that overshoots 1 from paying gold back.
        const Amount kept = std::clamp(Amount::from_float(std::nearbyint(share * cost.to_float())), Amount(0), cost);
        timer += delta_time();
        // Gold may have been spent elsewhere since the amount was committed, and the drain must
        // not take more than there is.
        if (Gold() < cost - kept) break;
        if (timer >= tick_seconds) {
            SoundManager::Instance().PlaySound("Rock_mps");
            Vibration::Vibrate(Const::Vibrate_Time_Fierce);
            timer = 0;
        }
        // The exchange makes the kept amount the new cost and yields the old one, so the
        // difference is this frame's payment.
        Pay(std::exchange(cost, kept) - kept);
        // A saved price of 0 reads as unpaid, so the last coin and the unlock must be saved together.
        if (Row().CurrentCost() > 0) co_await next_frame();
    }

    // Takes what the loop left, be it from rounding, the end of the time or the player's stepping
    // away. Leaving thus does not cancel the payment but completes it at once, as far as the gold
    // goes. If some price remains, UnLockRoad returns and the row keeps the lower price for the
    // next visit.
    Pay(std::min(Row().CurrentCost(), Gold()));
    UnLockRoad(true);
}

void RoadUnLock::Pay(Amount gold) {
    if (gold <= 0) return;
    UIOre::I().OnGold(-gold);
    Row().SetCurrentCost(Row().CurrentCost() - gold);
    金币值->set_text(UIOre::OnValue(Row().CurrentCost()));
}

// Unlocking.

void RoadUnLock::UnlockIfFree() {
    if (Row().cost != 0 || !IsHouseHighEnough()) return;
    Row().SetCurrentCost(0);
    UnLockRoad(false);
}

void RoadUnLock::RefreshRoadUnlock() {
    // Only marks the row. The tile itself opens at the stage message that follows, through
    // UnlockIfFree.
    if (Row().cost == 0 && IsHouseHighEnough()) Row().SetIsUnLock(true);
}

void RoadUnLock::UnLockRoad(bool isSendMsg) {
    // The price is tested first, so a call that comes too early does not use up the single unlock.
    if (Row().CurrentCost() > 0 || std::exchange(unlocked_, true)) return;
    // Removed before anything is sent, so the placeholder does not answer its own messages.
    messages::stop_listening(stage_message, this);
    messages::stop_listening(free_tiles_message, this);
    mapPoint->UnLockRoad();
    CountAsBuilt();
    AnalyticDataHelper::SetRoadlock(fmt::format("{}_{}", Row().worldId, Row().id));
    if (isSendMsg) {
        // Goes out before the stage message, so that free tiles have marked their rows by the time
        // the others look at the stage again.
        messages::send(free_tiles_message);
        messages::send(stage_message);
    }
    ReportFirstRoad();
}

void RoadUnLock::ReportFirstRoad() const {
    if (!DataManager::IsFirstUnloadRoad()) return;
    AnalyticDataHelper::Set_CommonType(Event_DataType::wk_island_new,
                                       AnalyticDataHelper::WithProgress({{"road_id", Row().id}}));
    DataManager::SetIsFirstUnloadRoad(false);
}

// The chain of building sites.

void RoadUnLock::RoadUnLockShowForNewHand() {
    const std::string name = std::to_string(Row().id);
    if (!Sites().GetUnlock(name)) return;
    // Asked before CountAsBuilt reports the tile to the same data.
    if (!Sites().OnBools(name)) {
        Timer::After(chain_visit_delay_seconds, this, [this] { GuideCamera::Visit(object(), chain_visit_seconds); });
    }
    CountAsBuilt();
    // The tile's turn in the chain comes once; listening on would repeat the report at each later
    // message.
    messages::stop_listening(chain_message, this);
}

void RoadUnLock::CountAsBuilt() const {
    const std::string name = std::to_string(Row().id);
    // Most messages and unlocks share this path, but only a tile with an entry among the sites is
    // a link of the chain.
    if (Sites().mMapGroups.contains(name)) Sites().OnBool(name, true);
}

}  // namespace game
