/*
 * Runs one rock from rise to rise. A weapon touching a pile goes through OnPileTouched and OnRto,
 * which filter the hit and choose the pile; CountDownFunction1 pays out and hides it. The last
 * pile leads to Finish and RockEnd, then update counts seconds until On_On_Reset_Rock starts
 * MoveToPosition, which restores the piles. 当前矿石结束 separates the phases: hits are refused while it
 * is set, and the wait runs only then. 是否是金色矿石 decides who may hit and which row pays.
 */
#include "game/mining/rocks/BuildingRock.h"

#include <algorithm>
#include <limits>

#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/delayed_call.h"
#include "engine/scene/frame.h"
#include "engine/scene/messages.h"
#include "game/battle/flow/BattleManger.h"
#include "game/core/Const.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/core/time/Timer.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"
#include "game/data/features/MysteriousDataManager.h"
#include "game/data/mining/MiningDataManager.h"
#include "game/data/world/WorldDataManager.h"
#include "game/mining/actors/MonsterObj.h"
#include "game/mining/actors/WeaponAgent.h"
#include "game/mining/drops/Drop_the_mobile.h"
#include "game/mining/drops/GoldMove.h"
#include "game/mining/drops/ObjPool.h"
#include "game/mining/miners/Miner.h"
#include "game/mining/rocks/RoadTidalWave.h"
#include "game/mining/rocks/RockProps.h"
#include "game/mining/rocks/Rocks.h"
#include "game/mining/timers/GameTimePet.h"
#include "game/mining/timers/TimeManagement.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/RTMono.h"
#include "game/world/map/CreateMap.h"

namespace game {

REGISTER_COMPONENT(BuildingRock);

namespace {

constexpr char golden_message[] = "RockJinSe";

constexpr float zone_per_reach = 1.5f;
constexpr int most_piles_withdrawn = 3;

constexpr float chunk_interval_seconds = 0.05f;
constexpr float chunk_reach = 2.2f;
constexpr float chunk_depth = 0.2f;  // Below the rock's foot.
constexpr float chunk_pickup_distance = 5;
constexpr float chunk_speed = 7.5f, chunk_speed_step = 0.3f;

constexpr int bonus_gold_id = 22;  // In "Global": gold for each battle level.
constexpr int least_bonus_gold = 10;
constexpr float bonus_reach = 1.2f;

void RequestInterstitial(AdsEvent placement, bool must_show) {
    if (AdsManager::instance) AdsManager::instance->ShowInterstitialVideo(placement, {}, must_show, true);
}

}  // namespace

void BuildingRock::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields.required("model", model);
    fields.required("materials", materials);
    fields.required("金色矿石", 金色矿石);
    fields.required("特效金色", 特效金色);
    fields("materials1", materials1);
    fields("特殊处理矿石", 特殊处理矿石);
    fields("MoveY", MoveY);
    fields("LV", LV);
    fields("MateLV", MateLV);
}

// Set-up.

void BuildingRock::Init() {
    messages::listen("RockRangeScale", this, [this] { RockRangeScale(); });
    messages::listen(golden_message, this, [this] { RockJinSeScale1(); });
    寻路碰撞 = mono->FindGameObject("寻路碰撞");
    矿石间隔 = Global::Int("RockgoldenTime");
    // The piles have to be collected before the reset below, since On_On_Reset_Rock starts no rise
    // while the list is empty.
    当前参数 = 数据初始化();
    RockRangeScale();
    On_On_Reset_Rock();
}

// The three lists are matched by index, and fewer effects or boxes than piles throws at `at`. The
// trigger callbacks keep that index too, so the order of 当前参数 must not change afterwards.
std::vector<BuildingRock::Stone> BuildingRock::数据初始化() {
    const std::vector<Ref<Object>> piles = mono->FindGameObjectArray("矿堆");
    const std::vector<Ref<Object>> effects = mono->FindGameObjectArray("特效");
    const std::vector<Ref<Object>> boxes = mono->FindGameObjectArray("碰撞");

    std::vector<Stone> stones;
    for (int i = 0; i < std::ssize(piles); ++i) {
        Stone stone{piles[i], effects.at(i), boxes.at(i), piles[i]->get<MeshRenderer>(), {}};
        if (特殊处理矿石 && !stone.MeshRenderer) stone.MeshRenderer_5 = mono->FindAll<MeshRenderer>("五堆碰撞物体");
        stones.push_back(std::move(stone));
        RTEvent::OnTrigger(piles[i], this, [this, i](RTEvent::EventType type, Collider& other) {
            if (type == RTEvent::EventType::TriggerEnter) OnPileTouched(i, other);
        });
    }
    return stones;
}

void BuildingRock::RockRangeScale() {
    const WeaponLevelData* weapon =
        WeaponLevel1DataManger::Instance().mGroups.find(DataManager::mAccount->WeaponData_LV());
    if (weapon) object().require<SphereCollider>()->set_radius(weapon->stoneScale * zone_per_reach);
}

const MiningData& BuildingRock::CurrentRow() const {
    return MiningDataManager::Instance().MiningArray[IsGolden() ? LV + MiningDataManager::golden_offset : LV];
}

// Hits.

void BuildingRock::OnPileTouched(int num, Collider& other) {
    const Object& box = other.object();
    if (!box.has_tag("Weapon") && !box.has_tag("Weapon1")) return;
    const Ref<WeaponAgent> weapon = box.get<WeaponAgent>();
    if (!weapon || !weapon->SelfObj) return;

    MonsterObj& hitter = *weapon->SelfObj;
    // Miners are turned away before the hit guard is touched, so they cannot use up the player's
    // hit on a golden rock.
    if (IsGolden() && !hitter.isPlayer) return;
    const bool is_wave = hitter.isPlayer && RoadTidalWave::是否发动;
    OnRto(is_wave || !hitter.modelObj ? num : NearestPile(num, hitter.modelObj->position()), hitter);
}

// The piles' triggers overlap, so a swing reaches them all. The big last pile is kept for the last blow.
int BuildingRock::NearestPile(int touched, Vec3 hitter) const {
    // The touched pile is the fallback. With five piles, a touch on index 4 goes to the nearest of
    // 0 to 3 while one of them stands, and to 4 itself after that.
    int nearest = touched;
    float least = std::numeric_limits<float>::max();
    for (int i = 0; i < Rock_count - 1; ++i) {
        const Object& pile = *当前参数[i].Rock_Obj_cout3;
        const float away = distance(pile.position(), hitter);
        if (!pile.active_self() || away >= least) continue;
        least = away;
        nearest = i;
    }
    return nearest;
}

// Rock_num does not include the present hit yet. With five piles, weapon level 5 and LV 3, lead is
// min(3, 3) = 3 and the fourth hit withdraws the rock, as 5 < 3 + 3. With a weapon level no higher
// than LV, lead is at most 1 and the rock stays on offer until Finish.
bool BuildingRock::是否关闭判断(const MonsterObj& hitter) const {
    const int lead = std::min(DataManager::mAccount->WeaponData_LV() - LV + 1, most_piles_withdrawn);
    return hitter.isPlayer && Rock_count < Rock_num + lead;
}

void BuildingRock::OnRto(int num, MonsterObj& hitter) {
    if (!AcceptHit(hitter.isPlayer)) return;
    if (std::exchange(插屏广告播放, false)) RequestInterstitial(AdsEvent::金色矿堆, false);
    // Rock_count is 0 until the first rise has read it, so the bounds check also turns away hits
    // that come too early.
    if (num >= Rock_count || 当前参数[num].isHit || 当前矿石结束) return;

    if (是否关闭判断(hitter)) Rock_bool = false;
    start_routine(Rocks::MoveToPositionX(model));
    OnRock_isHit(num, true);
    CountDownFunction1(num, hitter, 发动);
}

// The quake wave takes every pile at once and in silence, but only on its own island.
bool BuildingRock::AcceptHit(bool by_player) {
    if (by_player && !isBattle && RoadTidalWave::是否发动) {
        // Elsewhere the hit is dropped without touching the guard. On the right island the guard
        // is skipped too, or only the first of the piles swept together would count.
        if (RoadTidalWave::island != landId) return false;
        发动 = true;
        return true;
    }
    发动 = false;
    // One guard serves all hitters: the first touch is taken, and others, from the same swing or
    // from someone else, are refused until the timer clears it.
    if (std::exchange(isEnter, true)) return false;
    Timer::After(Rocks::hit_guard_seconds, this, [this] { isEnter = false; });
    if (by_player) Rocks::FeelHit();
    return true;
}

void BuildingRock::OnRock_isHit(int num, bool mined) {
    Stone& stone = 当前参数[num];
    stone.isHit = mined;
    stone.Rock_Obj_cout3TexIao->set_active(mined);
    stone.Rock_Obj_cout3Box->set_active(!mined);
}

void BuildingRock::CountDownFunction1(int nm, MonsterObj& hitter, bool by_wave) {
    if (Rock_num >= Rock_count) return;
    const Ref<Object> pile = 当前参数[nm].Rock_Obj_cout3;
    const Vec3 place = pile->position();
    On_Tran(place, hitter, by_wave);
    if (hitter.isPlayer) On_Gold(place, by_wave);
    ++Rock_num;
    pile->set_active(false);

    // The sixth pile of a rock is its stump, which sinks with it.
    const bool in_full = Rock_num == (Rock_count == 6 ? 5 : Rock_count);
    // OnRockStart sets Rock_num back to 0 but does not bring back a pile mined during the growth.
    // Of five piles four then remain, Rock_num ends at 4, and only Rock_b tells that the rock is
    // empty.
    if (in_full || Rock_b()) Finish(place, hitter.isPlayer, by_wave, in_full);
}

// What a pile gives.

void BuildingRock::On_Tran(Vec3 pile, MonsterObj& hitter, bool by_wave) {
    v3 = pile;
    monsterObj = hitter;
    bt = by_wave;
    start_routine(OnToPosition());
}

Routine BuildingRock::OnToPosition() {
    // Worked out once, before the first wait, so all chunks of a pile carry the same worth. A
    // miner's chunks are worth 1 each.
    const Amount value = monsterObj->isPlayer ? PlayerChunkValue() : 1;
    for (int i = 0; i < CurrentRow().DropModel; ++i) {
        co_await seconds(chunk_interval_seconds);
        const Ref<Object> chunk = ObjPool::Instance().Get(v3, ChunkMaterial());
        const Vec3 landing = Rocks::LandingNear(v3, object().position().y - chunk_depth, chunk_reach);
        const float speed = chunk_speed + static_cast<float>(i + 1) * chunk_speed_step;
        chunk->require<Drop_the_mobile>()->OnRockStart(chunk_pickup_distance, speed, value, landing, false, isBattle,
                                                       bt, monsterObj.as<Miner>(), 0);
    }
}

// A base of 10 and a weapon rate of 3 give 13 on the theim channel and 30 elsewhere, before
// Rocks::Boosted.
Amount BuildingRock::PlayerChunkValue() const {
    const Amount base = CurrentRow().OreModelValue;
    const Amount weapon = WeaponLevel1DataManger::Instance().Current().stoneRate;
    return Rocks::Boosted(DataManager::OtherChannel() == Const::theim ? base + weapon : base * weapon);
}

// MateLV 1 is index 0, and 0 falls back to the same entry when materials1 is unset. A MateLV
// beyond the list throws.
SharedMaterial BuildingRock::ChunkMaterial() const {
    if (IsGolden()) return 金色矿石.at(0);
    if (MateLV == 0 && materials1) return materials1;
    return materials.at(std::max(MateLV - 1, 0));
}

void BuildingRock::On_Gold(Vec3 pile, bool by_wave) {
    const int count = MiningDataManager::Instance().OnAdditionalDropInt(LV);
    if (count <= 0) return;

    // At battle level 3 with 5 gold a level this gives 15; at level 1 the 5 is lifted to 10. A
    // bottle carries the same amount as a coin.
    const Amount gold = std::max<Amount>(Amount(BattleManger::level()) * Global::Int(bonus_gold_id), least_bonus_gold);
    const bool is_coin = WorldDataManager::Revenue(count) == 1;
    const Ref<Object> bonus = is_coin ? ObjPool::Instance().Get_gold(pile) : ObjPool::Instance().Get_Hp(pile);
    const Vec3 landing = Rocks::LandingNear(pile, object().position().y + Rocks::pickup_height, bonus_reach);
    bonus->add<GoldMove>()->onStart(gold, pile, landing, true, isBattle, Rocks::CoinPickupDistance(), by_wave,
                                    is_coin ? GoldMove::coin : GoldMove::bottle);
}

// The finish.

bool BuildingRock::Rock_b() const {
    return std::none_of(当前参数.begin(), 当前参数.begin() + Rock_count,
                        [](const Stone& stone) { return stone.Rock_Obj_cout3->active_self(); });
}

// A rock falls short of `in_full` when it lost a pile while it was still rising.
void BuildingRock::Finish(Vec3 pile, bool by_player, bool by_wave, bool in_full) {
    MysteriousDataManager::Instance().任务当前需求(任务类型::清理矿堆, 1);
    // Set before RockEnd starts, because that routine gives up after its delay if the flag has
    // been cleared. It also lets update begin the wait, so the delay counts towards it.
    当前矿石结束 = true;
    Rock_bool = false;
    寻路碰撞->set_active(false);
    rise_.stop();  // Or it would grow back into sight, with nothing left to mine.
    start_routine(RockEnd(by_player, Rocks::sink_delay_seconds));
    if (!isBattle) OnlMes();

    const RockProps props(pile, object().position().y, isBattle);
    // The wave belongs to the player but is no blow by hand: it skips the wanted chest, while a
    // full finish by it still reaches DropPromised.
    const bool by_hand = by_player && !by_wave;
    if (by_hand) props.DropWantedChest();
    props.CountDig(in_full ? by_hand : by_player);
    if (by_player && in_full) props.DropPromised();
}

void BuildingRock::OnlMes() const {
    messages::send(finished_message, TileIsland());
}

Routine BuildingRock::RockEnd(bool by_player, float delay) {
    co_await seconds(delay);
    if (!当前矿石结束) co_return;  // It was reset in the meantime.
    tween::kill(model);
    model->set_local_scale(0);
    // A head start on the wait: of 60 seconds, a factor of 0.25 credits 15. Adding keeps the
    // seconds that update has already counted during the delay.
    Rock_found_To += to_int(GameTimePet::RocksTimeRarcflush() * static_cast<float>(Rock_found));
    tween::move_local_y(model, MoveY, Rocks::sink_seconds);
    特效金色->set_active(false);
    插屏广告播放 = false;
    if (!by_player || isBattle) co_return;

    if (CreateMap::IsOutInsterAdTime() && DataManager::OtherChannel() != Const::adi214) {
        RequestInterstitial(AdsEvent::家园保底插屏, true);
    }
    const Ref<TimeManagement> times = TimeManagement::Instance;
    if (times && times->稀有金色矿石 && times->OralieTimeRarc() && AdsManager::IsAllowShowInters) {
        call_after(static_cast<float>(矿石间隔), this, [this] { 刷新金色矿石(); });
    }
}

void BuildingRock::update() {
    if (!当前矿石结束 || b_gameove) return;
    timer += delta_time();
    if (timer < 1) return;
    // Subtracting keeps the fraction. A frame of 2.5 seconds counts one second and leaves 1.5 for
    // the next frames, as one frame counts at most one.
    timer -= 1;
    CountDownFunction();
}

void BuildingRock::CountDownFunction() {
    if (Rock_found_To < Rock_found) ++Rock_found_To;
    if (Rock_found_To >= Rock_found) On_On_Reset_Rock();
}

// The rise.

void BuildingRock::On_On_Reset_Rock() {
    // The flags are set even if the piles are not collected yet. Clearing this one also calls off
    // a RockEnd that is still in its delay.
    当前矿石结束 = false;
    Rock_bool = true;
    Rock_isFinding = false;
    if (当前参数.empty()) return;  // It has not started yet, and rises when it does.
    寻路碰撞->set_active(true);
    rise_.stop();
    rise_ = start_routine(MoveToPosition());
}

// Rock_num and the hidden piles stay as they are, for the next rise to restore. Whoever brings the
// rock back must switch its object on as well as call On_On_Reset_Rock, which does not do so.
void BuildingRock::PutAway() {
    Rock_bool = false;
    是否是金色矿石 = Golden::no;
    插屏广告播放 = false;
    model->set_local_scale(0);
    for (const Stone& stone : 当前参数) stone.Rock_Obj_cout3TexIao->set_active(false);
    特效金色->set_active(false);
    object().set_active(false);
}

Routine BuildingRock::MoveToPosition() {
    co_await Rocks::Duck(model, MoveY);
    OnChuShi();
    co_await Rocks::Grow(model, MoveY);
    OnRockStart();
}

void BuildingRock::OnChuShi() {
    // Takes the ordinary row, not CurrentRow, so a golden rock waits as long as a plain one of its
    // grade.
    const MiningData& row = MiningDataManager::Instance().MiningArray[LV];
    Rock_count = static_cast<int>(当前参数.size());
    Rock_found = isBattle ? row.LvRebirth : row.RebirthTime;
    OnRock_mesh();
}

void BuildingRock::OnRock_mesh() {
    // Tests for `chosen`, not IsGolden: a golden rock that was mined out is still `standing` here
    // and has to come back plain.
    const bool golden = 是否是金色矿石 == Golden::chosen;
    const bool keeps_own = materials1 && !特殊处理矿石;
    // Copied once, before golden materials first replace them, or they would be lost. The first
    // pile's set then serves for all the piles.
    if (keeps_own && 普通矿石.empty()) 普通矿石 = 当前参数.at(0).MeshRenderer->materials();
    const SharedMaterial material = golden ? 金色矿石.at(0) : materials.at(std::max(MateLV - 1, 0));

    for (const Stone& stone : 当前参数) {
        stone.Rock_Obj_cout3->set_active(true);
        if (keeps_own) {
            stone.MeshRenderer->set_materials(golden ? 金色矿石 : 普通矿石);
        } else if (stone.MeshRenderer) {
            stone.MeshRenderer->set_material(material);
        }
        for (const Ref<MeshRenderer>& part : stone.MeshRenderer_5) part->set_material(material);
    }
}

void BuildingRock::OnRockStart() {
    Rock_bool = true;  // A hit during the rise may have withdrawn it, going by the old count.
    Rock_num = 0;
    Rock_found_To = 0;
    for (int i = 0; i < Rock_count; ++i) OnRock_isHit(i, false);

    // The state moves on by one step: `chosen` becomes `standing`, and anything else becomes `no`,
    // so gold lasts for one rise.
    const bool golden = 是否是金色矿石 == Golden::chosen;
    特效金色->set_active(golden);
    插屏广告播放 = golden;
    是否是金色矿石 = golden ? Golden::standing : Golden::no;
}

// Only one rock is golden at a time.

void BuildingRock::刷新金色矿石() {
    const Ref<TimeManagement> times = TimeManagement::Instance;
    if (!times || !times->OralieTimeRarc() || !object().is_active()) return;
    // The state has to be set before the message goes out: this rock hears it too, and
    // RockJinSeScale1 is what makes it rise golden.
    if (!IsGolden()) 是否是金色矿石 = Golden::chosen;
    times->SetOralieTime();
    messages::send(golden_message);
}

// Plain rocks ignore the message. A standing golden one turns plain and rises anew, while a chosen
// one keeps its state and rises golden.
void BuildingRock::RockJinSeScale1() {
    if (!IsGolden()) return;
    if (是否是金色矿石 == Golden::standing) {
        是否是金色矿石 = Golden::no;
        插屏广告播放 = false;
    }
    On_On_Reset_Rock();
}

}  // namespace game
