/*
 * Runs a rare rock through its cycle: it rises, takes hits, pays out coins and gems, sinks, and
 * waits for its rebirth. The house decides the grade, and ReadRow copies it into the save and
 * resets the counts, so a payout has to read its row before the next ReadRow. `Rock_bool` tells
 * the two halves apart: hits wear the rock down while it stands, and update counts seconds while
 * it is down. OnSave stores enough for RestoreState to add the time spent away to the wait.
 */
#include "game/mining/rocks/BuildingRareRock.h"

#include <algorithm>
#include <array>

#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/messages.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/core/time/TimeTool.h"
#include "game/core/time/Timer.h"
#include "game/data/Saved.h"
#include "game/data/mining/RareRockDataManager.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/mining/drops/GoldMove.h"
#include "game/mining/drops/ObjPool.h"
#include "game/mining/rocks/Rocks.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/RTMono.h"
#include "game/ui/hud/UIOre.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(BuildingRareRock);

namespace {

constexpr char present_key[] = "RareRock_There_ore";
constexpr char grade_key[] = "BuildingRock";
constexpr char saved_at_key[] = "RareRock_Num_time";
constexpr char waited_key[] = "RareRock_Num_tim";

const SavedFlag gems_were_paid("RareRockDiamond");
constexpr int first_gems = 2;

constexpr float shower_interval_seconds = 0.02f;
constexpr float shower_reach = 2.1f, shower_height = 0.1f;
constexpr float down_height = 1.7f;

/// Each hit knocks one pile out of place; further hits repeat the last.
struct Dent {
    int pile;
    Vec3 place;
};
// The hit count picks the entry, not the pile that was struck. The last entry names pile index 4,
// so the model needs at least five piles once a rock takes five hits.
const std::array<Dent, 5> Vector3pos{{
    {0, {0.88f, -0.158f, -0.06f}},
    {1, {0.3f, -0.224f, 0.52f}},
    {2, {-0.48f, -0.035f, 0.45f}},
    {2, {-0.48f, -0.035f, 0.45f}},
    {4, {-0.91f, -0.32f, -0.05f}},
}};

}  // namespace

void BuildingRareRock::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields.required("model", model);
    fields.required("Lin_Obj", Lin_Obj);
    fields.required("obstacle", obstacle_);
    fields.required("SpecialEffects", SpecialEffects);
    fields.required("materials", materials);
}

void BuildingRareRock::Init() {
    messages::listen("Home_Rock", this, [this] { OnEveryoneMessageReceived(); });
    thsi_BoxCollider = object().require<SphereCollider>();
    CollectPiles();
    // Comes last, because it may raise the rock at once, and that uses the collider and the piles
    // gathered above.
    RestoreState();
}

void BuildingRareRock::CollectPiles() {
    const std::vector<Ref<Object>> piles = mono->FindGameObjectArray("四堆");
    const std::vector<Ref<Object>> effects = mono->FindGameObjectArray("四堆特效");
    for (int i = 0; i < std::ssize(piles); ++i) {
        stones3.push_back({piles[i], effects.at(i)});
        // The rest positions are kept because hits move the piles; ResetPiles puts them back from
        // here.
        mVector3pos.push_back(piles[i]->local_position());
        RTEvent::OnTagged(piles[i], "Weapon", this, [this, i](Collider&) { OnRto(i); });
    }
    MeshRenderer = mono->FindAll<engine::MeshRenderer>("坐标");
}

void BuildingRareRock::RestoreState() {
    // For a rock that was standing, the saved grade just says whether to raise it. MoveToPosition
    // reads the row afresh, so hits from the last session are forgotten.
    if (SavedFlag(PlacedKey(present_key)).Get()) return LV() != 0 ? Rise() : Vanish();
    if (!ReadRow()) return Vanish();

    const Amount away = Amount(TimeTool::ClientUTCNowSeconds()) - SavedTime(PlacedKey(saved_at_key)).Get();
    // A clock that was set back gives a negative time away, which counts as 0. With a rebirth time
    // of 300 and 100 already waited, 250 seconds away make 350 and the rock rises; 120 away make
    // 220, which leaves 80 to wait.
    const Amount waited = std::max<Amount>(away, 0) + Amount::from_float(SavedFloat(PlacedKey(waited_key)).Get());
    if (waited >= Rock_found) return Rise();
    Vanish();
    // Has to follow ReadRow, which sets this count to 0.
    Rock_found_To = waited.to_int();
}

void BuildingRareRock::OnSave() {
    SavedFlag(PlacedKey(present_key)).Set(Rock_bool);
    SavedFloat(PlacedKey(waited_key)).Set(static_cast<float>(Rock_found_To));
    SavedTime(PlacedKey(saved_at_key)).Set(TimeTool::ClientUTCNowSeconds());
}

void BuildingRareRock::OnEveryoneMessageReceived() {
    ReadRow() ? Rise() : Vanish();
}

int BuildingRareRock::LV() const {
    return SavedInt(PlacedKey(grade_key)).Get();
}

// Takes the grade from the house and starts its counts afresh. False when the house gives none.
bool BuildingRareRock::ReadRow() {
    const int grade = MainCityDataManager::Instance().RareRock();
    SavedInt(PlacedKey(grade_key)).Set(grade);
    // With grade 0 these all stay 0: hits are ignored because 0 >= 0, and update has no wait to
    // finish.
    Rock_num = Rock_count = Rock_found = Rock_found_To = 0;
    thsi_BoxCollider->set_enabled(false);
    if (grade == 0) return false;

    const RareRockData& row = RareRockDataManager::Instance().MiningArray[grade];
    Rock_found = row.RebirthTime;
    Rock_count = row.count;
    return true;
}

// Hits.

void BuildingRareRock::OnRto(int num) {
    // One swing can touch several piles at once; the first touch counts and the others are dropped
    // until the guard time is over.
    if (std::exchange(isEnter, true)) return;
    Timer::After(Rocks::hit_guard_seconds, this, [this] { isEnter = false; });
    Rocks::FeelHit();
    start_routine(Rocks::MoveToPositionX(model));
    CountDownFunction1(num);
}

void BuildingRareRock::CountDownFunction1(int nm) {
    if (Rock_num >= Rock_count) return;
    // The index stops at the last entry: the seventh hit finds Rock_num at 6 and uses entry 4.
    const Dent& dent = Vector3pos[std::min<std::size_t>(Rock_num, Vector3pos.size() - 1)];
    stones3.at(dent.pile).Rock_Obj_cout3->set_local_position(dent.place);
    // The effect plays at the pile that was really struck, which may not be the one that moves.
    stones3.at(nm).Rock_Obj_cout3TexIao->replay();
    if (++Rock_num < Rock_count) return;

    SpecialEffects->set_active(true);
    // Paid before the save below, so the gold and gems are on record as owed by the time the rock
    // is saved as mined.
    OnEndGold();
    Rock_bool = false;
    OnSave();  // Or a killed game would find it standing, and pay again. What it pays is owed already.
    Timer::After(Rocks::sink_delay_seconds, this, [this] { RockEnd(); });
    if (AdsManager::instance) AdsManager::instance->ShowInterstitialVideo(AdsEvent::稀有矿石激励, {}, false, true);
}

void BuildingRareRock::OnEndGold() {
    Shower(RareRockDataManager::Instance().MiningArray[LV()].gold, Rocks::BaseChunkValue(), false);
    OnGet_diamond();
}

void BuildingRareRock::OnGet_diamond() {
    const int drawn = RareRockDataManager::Instance().Ondiamond(LV());
    // The first payout ever is a fixed 2 gems. The flag is saved right after, so later rocks pay
    // what was drawn.
    Shower(gems_were_paid.Get() ? drawn : first_gems, 1, true);
    gems_were_paid.Set(true);
}

// What the pieces bring is owed from the step that saves the rock as mined, so it is paid once whether they land, go
// with the scene or outlast the app.
void BuildingRareRock::Shower(int count, Amount value, bool gems) {
    if (count <= 0) return;
    const int kind = gems ? GoldMove::gem : GoldMove::coin;
    const Amount worth = GoldMove::Worth(value, kind);
    // The whole sum is launched at once, while each piece later carries its own share: 5 pieces
    // worth 3 launch 15 and are owed 3 apiece.
    gems ? UIOre::I().LaunchGems(worth * count) : UIOre::I().LaunchGold(worth * count);
    const auto throw_one = [this, value, kind, worth] {
        const Vec3 from = object().position();
        const Ref<Object> piece =
            kind == GoldMove::gem ? ObjPool::Instance().Get_diamond(from) : ObjPool::Instance().Get_gold(from);
        // Lin_Obj serves as a movable marker: it is set to a random local spot and its world
        // position is read as the landing point, so the rock's own transform is taken into
        // account.
        Lin_Obj->set_local_position({platform::random::range(-shower_reach, shower_reach), shower_height,
                                     platform::random::range(-shower_reach, shower_reach)});
        const Ref<GoldMove> flight = piece->add<GoldMove>();
        flight->onStart(value, from, Lin_Obj->position(), true, isBattle, Rocks::CoinPickupDistance(), false, kind);
        flight->SetOwed(worth);
    };
    // Piece `i` leaves after i * 0.02 seconds, so ten pieces are spread over 0.18 seconds.
    for (int i = 0; i < count; ++i) Timer::After(static_cast<float>(i) * shower_interval_seconds, this, throw_one);
}

// Down and up again.

void BuildingRareRock::RockEnd() {
    if (Rock_bool) return;  // The house has called it up again in the meantime.
    Vanish();
    tween::move_local_y(model, down_height, Rocks::sink_seconds);
    // Takes the next grade and starts the wait from 0. This can come only now, since the payout
    // looked up its row by the old grade.
    ReadRow();
}

void BuildingRareRock::Vanish() {
    Rock_bool = false;
    // Otherwise a rise that is still waiting between its steps would go on and switch the obstacle
    // and the collider back on.
    rise_.stop();
    model->set_local_scale(0);
    model->set_active(false);
    obstacle_->set_active(false);
}

void BuildingRareRock::update() {
    if (Rock_bool) return;
    timer += delta_time();
    if (timer < 1) return;
    timer = 0;
    // Counts whole seconds and rises in the step that reaches the target: with a rebirth time of
    // 3, the third second does it. A target of 0 never passes the first test.
    if (Rock_found_To < Rock_found && ++Rock_found_To == Rock_found) Rise();
}

void BuildingRareRock::Rise() {
    // Set before the animation starts, so update stops counting and a pending RockEnd leaves the
    // new rock alone.
    Rock_bool = true;
    rise_.stop();
    rise_ = start_routine(MoveToPosition());
}

Routine BuildingRareRock::MoveToPosition() {
    model->set_active(true);
    co_await Rocks::Duck(model, 0);
    // The house is asked again here, as its grade may differ from the saved one. With no grade
    // there would be no material to pick, so the rock goes back down.
    if (!ReadRow()) {
        Vanish();
        co_return;
    }
    ResetPiles();
    obstacle_->set_active(true);
    co_await Rocks::Grow(model, 0);
    SpecialEffects->set_active(false);
    // ReadRow switched this off; it comes back once the rock is fully grown.
    thsi_BoxCollider->set_enabled(true);
}

void BuildingRareRock::ResetPiles() {
    for (std::size_t i = 0; i < stones3.size(); ++i) {
        stones3[i].Rock_Obj_cout3->set_active(true);
        stones3[i].Rock_Obj_cout3->set_local_position(mVector3pos[i]);
        stones3[i].Rock_Obj_cout3TexIao->set_active(false);
    }
    // Grades start at 1 and materials at 0. ReadRow has just succeeded, so LV is not 0 here.
    for (const Ref<engine::MeshRenderer>& part : MeshRenderer) part->set_material(materials.at(LV() - 1));
}

}  // namespace game
