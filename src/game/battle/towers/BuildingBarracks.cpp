/*
 * Runs the barracks: it keeps a count of soldiers, trains a new one while that count is short, and
 * holds training up after a hit. `OnResets` fills the count, `FinishBuild` brings out as many
 * soldiers as it says, and later `DieDogface` lowers it and `Train` raises it. `SetCount` and
 * `SetPaused` change the fields together with the widgets that show them, so changes should go
 * through them. The HP lies under one saved key, which all barracks share.
 */
#include "game/battle/towers/BuildingBarracks.h"

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/scene/messages.h"
#include "game/battle/actors/DogfaceManger.h"
#include "game/core/time/Timer.h"
#include "game/data/battle/BarracksDataManager.h"
#include "game/mining/actors/MonsterObj.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/ui/RTMono.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

REGISTER_COMPONENT(BuildingBarracks);

/// A stand-in for barracks on an island, with no rules of its own.
class BuildingBarracksForIsland : public BuildingObj {
public:
    static constexpr char BuildName[] = "jianzhu";
};

REGISTER_COMPONENT(BuildingBarracksForIsland);

namespace {

constexpr float zone_radius = 2.5f;
constexpr float pause_seconds = 3;

const SavedAmount saved_hp("Barrackshp");

// The handler looks the barracks up when ore arrives, so it serves whichever one `GameInTheOre`
// holds at that moment. The name is the same as `pour_name` in the plan.
const GameInTheOre::Route route{"兵营建筑",
                                [](Amount ore) { GameInTheOre::Instance->BuildingBarracks->On_Barracks(ore); }};

const BarracksDataManager& Table() {
    return BarracksDataManager::Instance();
}

}  // namespace

const SitePlan& BuildingBarracks::Plan() const {
    static const SitePlan plan{
        .model_field = "Barracks_Obj",
        .pour_name = "兵营建筑",
        .cost_id = "barracks",
        .cost_key = "Barracks_Num",
        .built_key = "Barracks_lv",
    };
    return plan;
}

const DefencePlan& BuildingBarracks::Rules() const {
    static const DefencePlan rules{
        .hp_bar = "进度条",
        .range_row = 10,
        .repair_seconds_row = 8,
        .repair_below_row = 17,
        .repair_percent_row = 19,
        .range_unit = 5,
        .smoke = {{0, 1, 6}, {2, 3, 7}, {4, 5, 8}},
    };
    return rules;
}

void BuildingBarracks::describe(Fields& fields) {
    Defence::describe(fields);
    fields.required("StopText", StopText);
    fields.required("dogface_sprites", dogface_sprites);
}

// The lookups come first because `OnResets` writes to the slider and the text, and `SetPaused` to
// the image; either would meet an empty reference otherwise.
void BuildingBarracks::Init() {
    Instance = this;
    dogfaceManger = object().require<DogfaceManger>();
    出生点 = mono->FindGameObject("出生点");
    mCreateSlider = mono->Find<Slider>("小兵生成速度");
    dogface_text = mono->Find<Text>("小兵生成容量");
    dogface_create = mono->Find<Image>("停止生成小兵");
    Defence::Init();
    for (const Ref<Object>& display : mono->FindGameObjectArray("显示画面")) display->set_active(isBattle);
    SetPaused(false);
    messages::listen("Home_Barracks", this, [this] { OnEveryoneMessageReceived(); });
}

void BuildingBarracks::ClaimPour() {
    GameInTheOre::Instance->OnBuildingBarracks(this);
}

void BuildingBarracks::ShapeBuiltZone(const Ref<SphereCollider>& zone) {
    // The zone shrinks to nothing for the blink and then gets its working radius.
    zone->set_radius(0);
    Timer::After(zone_blink_seconds, zone, [zone] { zone->set_radius(zone_radius); });
}

Routine BuildingBarracks::FinishBuild() {
    co_await Defence::FinishBuild();
    dogfaceManger->InitDogface(Table().MiningArray[LV()], this);
    // `OnCreate` leaves the count alone, so the bound of this loop holds still.
    for (int n = 0; n < dogface_num; ++n) OnCreate();
}

// Figures.

Amount BuildingBarracks::hp() const {
    return saved_hp.Get();
}

// The capacity has to be read before `SetCount`, which prints it and compares with it to show or
// hide the slider.
void BuildingBarracks::OnResets(Amount hp) {
    saved_hp.Set(hp);
    Restore();
    mCreate = Table().OnCreate(LV());
    dogface_Max = Table().OnCapacity(LV());
    mCreateSlider->set_max(mCreate);
    mCreateSlider->set_value(0);
    SetCount(dogface_Max);
}

void BuildingBarracks::OnEveryoneMessageReceived() {
    // A saved HP of 0 counts as not set, and the table's figure for the level is used instead.
    OnResets(hp() != 0 ? hp() : Table().OnHp(LV()));
}

// Soldiers.

void BuildingBarracks::OnEnemyEntered(MonsterObj& enemy) {
    target = enemy;
    dogfaceManger->ShowDogface();
}

void BuildingBarracks::OnCreate() {
    start_routine(dogfaceManger->AddDogface(FirstEnemy()));
}

// Falling below the capacity is enough to start training again in `update`.
void BuildingBarracks::DieDogface() {
    SetCount(std::max(dogface_num - 1, 0));
}

void BuildingBarracks::SetCount(int soldiers) {
    dogface_num = soldiers;
    dogface_text->set_text(fmt::format("{}/{}", dogface_num, dogface_Max));
    mCreateSlider->object().set_active(dogface_num < dogface_Max);
}

// Each hit starts the wait afresh: after hits at 0 and 2 seconds, training goes on at 5.
void BuildingBarracks::Hurt(MonsterObj& enemy) {
    Defence::Hurt(enemy);
    SetPaused(true);
}

void BuildingBarracks::SetPaused(bool paused) {
    HpTimeBool = paused;
    HpTime = 0;
    StopText->set_text(paused ? "" : LanguagesManager::Name("soldier_spawning"));
    dogface_create->set_picture(dogface_sprites[paused]);
}

void BuildingBarracks::update() {
    Defence::update();
    if (HpTimeBool) {
        HpTime += delta_time();
        if (HpTime >= pause_seconds) SetPaused(false);
    }
    // `timer` is not touched while training is held up, so a half-trained soldier keeps his
    // progress.
    if (IsStanding() && !HpTimeBool && dogface_num < dogface_Max) Train();
}

void BuildingBarracks::Train() {
    timer += delta_time();
    if (timer >= mCreate) {
        timer = 0;
        // The count is raised here because `OnCreate` only brings the soldier out.
        SetCount(dogface_num + 1);
        OnCreate();
    }
    mCreateSlider->set_value(timer);
}

}  // namespace game
