/*
 * Exercises the groundwork that the rest of the game stands on: singletons, scenes, pools, input,
 * timed behaviours, files and small helpers. Most tests build a tiny scene from inline
 * descriptions and let frames or seconds pass with step and wait before they look at the outcome.
 * Where an error is provoked on purpose, it is taken from the captured log and compared. Callbacks
 * are tied to an owner object, or to no_owner, and several tests destroy that owner to show that
 * the calls stop.
 */
#include <gmock/gmock.h>

#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "game/core/Const.h"
#include "game/core/GlobalFunc.h"
#include "game/core/behaviours/AnimatorAction.h"
#include "game/core/behaviours/FSM.h"
#include "game/core/behaviours/IsRendering.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/core/behaviours/SmallBehaviours.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/SwipeInput.h"
#include "game/core/logging/Logger.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/scenes/MainScript.h"
#include "game/core/scenes/RTResource.h"
#include "game/core/util/FileUtility.h"
#include "game/core/util/RandomHelper.h"
#include "game/core/util/Utils.h"
#include "platform/input.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using FrameworkTest = GameTest;

// The counter is static, so it outlasts the object and counts over all instances.
struct Service : MonoSingleton<Service> {
    void Init() override { ++inits; }
    static inline int inits = 0;
};

TEST_F(FrameworkTest, ASingletonSurvivesScenesAndDuplicatesAndIsInitialisedOnce) {
    const Ref<Service> first = Service::Instance();
    EXPECT_EQ(first->object().name(), "Service(Singleton) ");
    // The second instance is refused: add gives back nothing and the reason goes to the log.
    EXPECT_FALSE(Object::create("other")->add<Service>());
    EXPECT_THAT(logged.take_errors(), ElementsAre(HasSubstr("Another instance of Service")));

    GlobalFunc::LoadScene("empty");
    step(2);
    EXPECT_EQ(first, Service::Instance());

    // Even after its object is destroyed, Instance gives a running service, yet Init is not called
    // a second time.
    first->object().destroy_now();
    EXPECT_TRUE(Service::Instance().is_running());
    EXPECT_EQ(Service::inits, 1);
}

TEST_F(FrameworkTest, ScenesLoadBesideEachOtherAndUnload) {
    assets::replace_description("scenes/one", R"(return { object "host" { RTGameStart {} } })");
    assets::replace_description("scenes/two", R"(return { object "guest" {} })");
    GlobalFunc::LoadScene("one");
    step(2);
    bool loaded = false;
    // The callback looks for the guest itself, so loaded becomes true only if the scene's objects
    // exist by the time it is called.
    RTResource::LoadSceneAsync(
        no_owner, [&] { loaded = !!find_object("guest"); }, "two", LoadMode::additive);
    ASSERT_TRUE(wait_until([&] { return loaded; }, 1));

    // Makes the scene to be unloaded the active one, so that the unloading has to hand that role
    // back to "one".
    GlobalFunc::SetActiveScene("two");
    const SceneLoad unload = GlobalFunc::UnloadScene("two");
    ASSERT_TRUE(wait_until([&] { return unload.done(); }, 1));
    EXPECT_FALSE(find_object("guest"));
    EXPECT_TRUE(find_object("host"));
    EXPECT_EQ(scenes::active(), "one");
}

TEST_F(FrameworkTest, ThePoolReusesTheLatestSpareUntilItIsCleared) {
    assets::replace_description("rock", R"(return object "Rock" { scale = 3 })");
    const auto spawn = [rock = assets::load<Template>("rock")] { return PoolManager::I().SpawnAndClone(rock); };
    const auto a = spawn(), b = spawn(), c = spawn();
    EXPECT_EQ(b->name(), "Rock002");
    EXPECT_EQ(b->local_scale(), Vec3(1));
    // Returning b twice must not store it twice, or two later spawns would share one object.
    for (const auto& released : {a, b, b, c}) PoolManager::DestroyPoolObject(released);
    EXPECT_FALSE(b->is_active());
    // Destroys the latest spare inside the pool. The spares were stored as a, b, c and are taken
    // from the end, so the dead c is skipped, then come b and a, and the fourth object made is
    // Rock004.
    c->destroy_now();

    EXPECT_EQ(spawn(), b);
    EXPECT_EQ(spawn(), a);
    EXPECT_TRUE(a->is_active());
    const auto fresh = spawn();
    EXPECT_EQ(fresh->name(), "Rock004");

    // After clearing, the pool no longer knows the fresh rock, so returning it destroys it by the
    // next step, and the numbering begins again at 001.
    PoolManager::I().Clear();
    PoolManager::DestroyPoolObject(fresh);
    EXPECT_EQ(spawn()->name(), "Rock001");
    step();
    EXPECT_FALSE(fresh);
}

TEST_F(FrameworkTest, APoolGroupPreloadsAndTrims) {
    const auto group = PoolManager::I().AddGroup("s", [] { return Object::create("s"); });
    // One second is ample for four objects at 0.1 seconds each.
    group->PreloadInstances(4, 0.1f);
    wait(1);
    EXPECT_EQ(group->ToString(), "s001, s002, s003, s004");
    group->autoDestroy = true;
    group->freeAbove = 2;
    group->Destroy(group->Spawn());
    // The surplus goes one at a time, not all at once. The second wait is about twice as long, so
    // a third could have gone too, but freeAbove keeps the last two.
    wait(61);
    EXPECT_EQ(group->ToString(), "s001, s002, s003");
    wait(121);
    EXPECT_EQ(group->ToString(), "s001, s002");
}

TEST_F(FrameworkTest, TheRelayReportsThePlayerAloneWhileItsOwnerLives) {
    const auto zone = make(R"(return object "zone" { BoxCollider { size = 2, trigger = true } })");
    const auto player = make(R"(return object "p" { tag = "Player", position = {9, 0, 0}, CharacterController {} })");
    const auto monster = make(R"(return object "m" { position = {-9, 0, 0}, CharacterController {} })");
    const auto owner = Object::create("owner");
    std::string heard;
    RTEvent::OnPlayer(
        zone, owner, [&] { heard += '+'; }, [&] { heard += '-'; });
    // Carries the walker into the zone at the origin and home again, with three steps in each
    // place for the trigger to notice. Only the player's first visit is heard, because the monster
    // lacks the tag and the owner is gone by the last visit.
    const auto visit = [&](const Ref<Object>& walker) {
        const Vec3 home = walker->position();
        walker->set_position(Vec3(0));
        step(3);
        walker->set_position(home);
        step(3);
    };
    visit(monster);
    visit(player);
    owner->destroy_now();
    visit(player);
    EXPECT_EQ(heard, "+-");
}

TEST_F(FrameworkTest, SteeringIsMeasuredFromWhereTheFingerCameDownOrInputCameBack) {
    InputManager& input = InputManager::Instance();
    const auto drag_to = [&](float x, float y) {
        platform::input::feed::touch({x, y});
        step(2);
        return input.DetaPos;
    };
    EXPECT_EQ(drag_to(100, 100), Vec3(0));
    // 200 pixels count as 1, so a drag of 100 across and 400 up gives 0.5 and 2.
    EXPECT_EQ(drag_to(200, 500), Vec3(0.5f, 2, 0));
    input.isInputEnable = false;
    EXPECT_EQ(drag_to(300, 500), Vec3(0));
    input.isInputEnable = true;
    // Coming back on makes the present place of the finger the new origin, so the 200 pixels to
    // the left below give -1.
    EXPECT_EQ(drag_to(300, 500), Vec3(0));
    EXPECT_EQ(drag_to(100, 500), Vec3(-1, 0, 0));
    platform::input::feed::release();
    step();
    EXPECT_EQ(input.DetaPos, Vec3(0));

    drag_to(100, 100);
    Const::SetIsGamePlaying(false);
    // The same 300 pixels each way would give 1.5 if the game were being played.
    EXPECT_EQ(drag_to(400, 400), Vec3(0));
}

TEST_F(FrameworkTest, SwipesAreReportedStepByStepUntilAMessageStopsThem) {
    float swiped = 0;
    framework::InputManager::Instance().SetDragHandler(no_owner, [&](float share) { swiped += share; });
    for (float x : {100, 154, 370, 500}) {
        // The moves of 54 and 216 pixels count as 0.1 and 0.4, shares of 540. Input is switched
        // off before the last 130 pixels, so they add nothing.
        if (x == 500) GlobalFunc::SendMessage({}, "", "InputIsEnable", false);
        platform::input::feed::touch({x, 100});
        step(3);
    }
    EXPECT_FLOAT_EQ(swiped, 0.5f);
}

TEST_F(FrameworkTest, AnimationEventsReachTheActionWhileItsOwnerLives) {
    const auto arm = make(R"(return object "arm" { AnimatorAction {}, Animator { controller = {
        initial = "swing", states = { swing = { length = 1, loop = true, events = {{0.5, "attack"}} } } } } })");
    // The clip lasts one second with its event in the middle, so each wait covers one event. This
    // first one finds no listener and is logged as an error.
    wait(1);
    EXPECT_THAT(logged.take_errors(), ElementsAre(HasSubstr("ExecAction[attack]")));

    const auto owner = Object::create("owner");
    std::string heard;
    AnimatorAction::On(arm, owner, [&](const std::string& text) { heard += text; });
    wait(1);
    owner->destroy_now();
    wait(1);
    EXPECT_EQ(heard, "attack");
}

TEST_F(FrameworkTest, TheDebugConsoleShowsTheLatestLinesWhileItIsOn) {
    const auto console = instantiate("UI/debug/DebugConsole");
    for (int line = 1; line <= 25; ++line) log::info("line {}", line);
    console->set_active(false);
    log::info("unseen");
    EXPECT_THAT(console->at("Sheet/Lines")->require<Text>()->text(),
                testing::AllOf(testing::StartsWith("line 6\n"), testing::EndsWith("line 25")));
}

TEST_F(FrameworkTest, SafeFileOperationsReportFailuresInsteadOfThrowing) {
    const auto folder = data_folder() / "notes";
    // The folders on the way do not exist yet and are created by the write.
    ASSERT_TRUE(FileUtility::SafeWriteAllLines(folder / "deep/a.TXT", {"one", "two"}));
    ASSERT_TRUE(FileUtility::SafeCopyFile(folder / "deep/a.TXT", folder / "b.bin"));
    EXPECT_THAT(*FileUtility::SafeReadAllLines(folder / "b.bin"), ElementsAre("one", "two"));
    EXPECT_THAT(FileUtility::GetSpecifyFilesInFolder(folder, "?.b*"), ElementsAre(folder / "b.bin"));

    // Three operations that the file system must refuse: a file moved onto a folder, a file used
    // as a folder, and a folder deleted while it still holds a file. Each returns false and logs
    // one error, in this order.
    EXPECT_FALSE(FileUtility::SafeRenameFile(folder / "b.bin", folder / "deep"));
    EXPECT_FALSE(FileUtility::SafeWriteAllText(folder / "b.bin/c", "text"));
    EXPECT_FALSE(FileUtility::SafeDeleteFile(folder / "deep"));
    // The system's reason, in its own words, and the file that stands in the way.
    EXPECT_THAT(logged.take_errors(),
                ElementsAre(AllOf(HasSubstr("SafeRenameFile failed! path = " + (folder / "b.bin").string()),
                                  HasSubstr("cannot be moved to " + (folder / "deep").string() + ": Is a directory"),
                                  Not(HasSubstr("filesystem error"))),
                            HasSubstr("SafeWriteAllText failed"),
                            HasSubstr("SafeDeleteFile failed! path = " + (folder / "deep").string() +
                                      " with err: Directory not empty")));
    // Unlike the calls above, a path that leads out of the folder throws.
    EXPECT_ANY_THROW(FileUtility::LoadFile("../outside", false));
}

TEST_F(FrameworkTest, TheViewWatcherReportsItsFirstCheckAndThenOnlyChanges) {
    make(R"(return object "camera" { Camera {} })");
    const auto target = make(R"(return object "target" { position = {0, 0, 10} })");
    const auto watcher = target->add<IsRendering>();
    watcher->SetParam(target, {}, 0.1f, 1);
    std::vector<int> reports;
    watcher->onEvent.connect(no_owner, [&](IsRendering&, auto type) { reports.push_back(static_cast<int>(type)); });
    // Just short of the 1 second passed to SetParam, so no check has been made yet.
    wait(0.9f);
    EXPECT_THAT(reports, ElementsAre());
    // In view, behind the camera, far to the side, and in view again. The third place is also out
    // of view and changes nothing, which leaves 1, 0, 1.
    for (Vec3 place : {Vec3(0, 0, 10), Vec3(0, 0, -10), Vec3(50, 0, 10), Vec3(1, 1, 20)}) {
        target->set_position(place);
        wait(0.5f);
    }
    EXPECT_THAT(reports, ElementsAre(1, 0, 1));
}

TEST_F(FrameworkTest, SmallBehavioursKeepTheirTimes) {
    const auto flash = make(R"(return object "flash" {
        DelayActive {}, ActiveClone { obj = ref "spark" }, object "spark" { DelayDestory { delayTime = 0 } } })");
    const auto doomed = make(R"(return object "doomed" { DelayDestory { delayTime = 0.5 } })");
    wait(0.7f);
    EXPECT_FALSE(doomed);
    // Switching off and on starts the countdown again: flash is still active 0.7 seconds later,
    // although 1.4 have passed in all, and is off after 1.1.
    flash->set_active(false);
    flash->set_active(true);
    const auto copy = flash->get<ActiveClone>()->target;
    wait(0.7f);
    // The copy stands free of any parent, and its delayTime of 0 has not removed it at once. Later
    // it is gone, while the original spark remains.
    EXPECT_TRUE(flash->is_active() && copy && !copy->parent());
    wait(0.4f);
    EXPECT_FALSE(flash->is_active() || copy);
    EXPECT_TRUE(flash->find("spark"));
}

TEST_F(FrameworkTest, TheStateMachineIgnoresUnknownNames) {
    // Static because the member functions of a local struct cannot reach the ordinary variables of
    // the test.
    static std::string calls;
    struct Idle : IState {
        void OnEnter() override { calls += '+'; }
        void OnUpdate() override { calls += '.'; }
        void OnExit() override { calls += '-'; }
        std::string GetState() const override { return "idle"; }
    };
    FSM machine;
    machine.AddState(std::make_shared<Idle>());
    machine.AddState(std::make_shared<Idle>());
    // The first change enters. The unknown name leaves the state running, so a second update
    // follows. Asking for the current state leaves and enters it again, and removal leaves it once
    // more, after which an update does nothing. The two warnings belong to the repeated AddState
    // and the unknown name.
    for (const char* name : {"idle", "unknown", "idle"}) {
        machine.ChangeState(name);
        machine.Update();
    }
    machine.RemoveAllState();
    machine.Update();
    EXPECT_EQ(calls, "+..-+.-");
    EXPECT_EQ(logged.take_warnings().size(), 2u);
}

TEST_F(FrameworkTest, TheWeightedDrawGivesTheFirstEntryOneChanceMore) {
    std::map<int, int> drawn;
    // The weights sum to 5, and the first entry's extra chance makes 6. Of 6000 draws it gets
    // about 1000 with a weight of 0, and the weight of 3 gets about 3000. The tolerances are about
    // four standard deviations, so a chance failure is rare.
    for (int i = 0; i < 6000; ++i) ++drawn[RandomHelper::GetRanId({{9, 0}, {8, 3}, {7, 0}, {6, 2}})];
    EXPECT_NEAR(drawn[9], 1000, 120);
    EXPECT_NEAR(drawn[8], 3000, 160);
    EXPECT_EQ(drawn[7], 0);
    EXPECT_EQ(RandomHelper::GetRanId({}), 99);
}

TEST_F(FrameworkTest, ATimeLockOpensCountedFromTheFirstOpeningEvenAfterTheClockWasSetBack) {
    Utils::SetTimeWhenFirstOpen("first");
    // The clock now stands before the stored time, and the next call moves the start back to it.
    // Counted from there, 900 seconds are too few for a lock of 1000 and 1100 are enough. Counted
    // from the old time, the lock would stay shut for thousands of seconds.
    away(-5000);
    Utils::SetTimeWhenFirstOpen("first");
    away(900);
    Utils::SetTimeWhenFirstOpen("first");
    EXPECT_FALSE(Utils::CheckUnlock("skin", 1, 6, 1000, "first"));
    away(200);
    EXPECT_TRUE(Utils::CheckUnlock("skin", 1, 6, 1000, "first"));
    // Only the 2 in place of the 6 differs, and it keeps the lock shut although the time is up.
    EXPECT_FALSE(Utils::CheckUnlock("skin", 1, 2, 1000, "first"));
}

TEST(Helpers, HandleTheirEdges) {
    // Counts characters, not bytes, so a Chinese character of three bytes is never cut. A length
    // of 0 puts one break in front, and a negative one changes nothing.
    EXPECT_EQ(GlobalFunc::GetNstring("矿石ab金币", 2), "矿石\nab\n金币");
    EXPECT_EQ(GlobalFunc::GetNstring("abc", 0), "\nabc");
    EXPECT_EQ(GlobalFunc::GetNstring("abc", -1), "abc");

    // The parts are compared as numbers: 10 is more than 2, though as text it would sort first.
    EXPECT_TRUE(BuildUtils::CheckIsNewVersion("1.2.3", "1.10.0"));
    EXPECT_FALSE(BuildUtils::CheckIsNewVersion("2.0.0", "1.9.9"));
    EXPECT_FALSE(BuildUtils::CheckIsNewVersion("1.2", "1.3.0"));
    {
        // This test has no fixture, so it captures the log itself, just for this block.
        LogCapture logged;
        EXPECT_FALSE(BuildUtils::CheckIsNewVersion("1.2.x", "1.3.0"));
        // On one line, with no newline that the log would show escaped.
        EXPECT_THAT(logged.take_errors(),
                    ElementsAre(AllOf(StartsWith("parse version error. clientversion: 1.2.x serverversion: 1.3.0: "),
                                      Not(HasSubstr("\\")))));
    }

    // A semicolon separates the vectors. A fourth number is ignored, but fewer than three throw.
    EXPECT_THAT(Utils::GetTableVector3s("1,2,3,4;5,6,7.5"), ElementsAre(Vec3(1, 2, 3), Vec3(5, 6, 7.5f)));
    EXPECT_ANY_THROW(Utils::GetTableVector3("1,2"));

    // Without arguments the text comes back as it is. With too few, the result describes the error
    // instead of throwing.
    EXPECT_EQ(Zorvi::Util::FormatToText("{0}", {}), "{0}");
    EXPECT_THAT(Zorvi::Util::FormatToText("{0} {1}", {1}), HasSubstr("String [{0} {1}] Format Exception:"));

    // The borders belong to neither side: 1699 gives 1 and 5201 gives 6, but exactly 1700 or 5200
    // gives 0.
    for (const auto& [megabytes, bucket] : {std::pair{0, 0}, {1699, 1}, {1700, 0}, {3202, 4}, {5200, 0}, {5201, 6}}) {
        EXPECT_EQ(MainScript::calcMemorySize(megabytes), bucket) << megabytes;
    }
}

}  // namespace
}  // namespace game
