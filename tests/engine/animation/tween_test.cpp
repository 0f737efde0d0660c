/*
 * Runs tweens for a counted number of steps, each a sixtieth of a second, and checks the values
 * they write and the order in which their completions are noted. Most tests move the box, while
 * the owner is the object whose life decides whether a callback still runs. The tests of curves
 * and easing need neither.
 */
#include "engine/animation/tween.h"

#include <gmock/gmock.h>

#include "engine/assets/fields.h"
#include "engine/canvas/group.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Tweens : public EngineTest {
protected:
    auto note(std::string text) {
        // The text is copied into the callback, which runs long after this call has returned.
        return [this, text] { notes.push_back(text); };
    }
    float x() const { return box->local_position().x; }

    Ref<Object> box = Object::create("box");
    Ref<Object> owner = Object::create("owner");
    std::vector<std::string> notes;
};

TEST(Curves, AreReadFromContentAndLevelAtBothEnds) {
    const auto curve = read_as<Curve>(assets::evaluate(R"(return {{1, 10}, {2, 20}, {4, 0, "in_quad"}})"));
    // Outside the keys the nearest value holds. The easing belongs to the key it leads to: time 3
    // is halfway from 20 to 0, and in_quad has covered a quarter of that, giving 15.
    for (const auto& [time, value] : {std::pair{0.f, 10.f}, {1.5f, 15.f}, {3.f, 15.f}, {9.f, 0.f}}) {
        EXPECT_FLOAT_EQ(curve.at(time), value) << time;
    }
    const auto gradient = read_as<Gradient>(
        assets::evaluate(R"(return {colors = {{0, "#000000"}, {1, "#FF0000"}}, alphas = {{0.5, 1}, {1, 0}}})"));
    // Colours and alphas have their own keys: 0.75 is three quarters of the way to red, but
    // halfway from alpha 1 to 0.
    EXPECT_EQ(gradient.at(0.75f), (Color{0.75f, 0, 0, 0.5f}));
    EXPECT_THROW(read_as<Curve>(assets::evaluate("return {{1, 0}, {0, 1}}")), ContentError);
}

TEST(Curves, EasesDoNotJump) {
    for (std::size_t i = 0; i < enum_names(Ease{}).size(); ++i) {
        const auto ease = static_cast<Ease>(i);
        // This one jumps by design.
        if (ease == Ease::step) continue;
        for (int t = 0; t < 1000; ++t) {
            ASSERT_NEAR(eased(ease, t / 1000.f), eased(ease, (t + 1) / 1000.f), 0.02f)
                << enum_names(ease)[i] << " " << t;
        }
    }
}

TEST_F(Tweens, EaseOutAndArriveExactlyOnTheirStep) {
    tween::move_local_x(box, 0.7f, 0.1f).then(owner, note("done"));
    // A tween goes on while its target is inactive.
    box->set_active(false);
    step(3);
    // Three of six steps are done, and the default easing out has covered 1 - 0.5 * 0.5 = 0.75 of
    // the way.
    EXPECT_NEAR(x(), 0.75f * 0.7f, 1e-5);
    box->set_local_position({x(), 5, 0});
    step(2);
    EXPECT_TRUE(notes.empty());
    step();
    // Compared exactly: the last step must write the end value itself, without rounding. The y set
    // on the way is left alone.
    EXPECT_EQ(box->local_position(), Vec3(0.7f, 5, 0));
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_EQ(live_counts()["tweens"], 0u);
}

TEST_F(Tweens, OverlapWithTheLatestShowingAndAllCompleting) {
    tween::move_local_x(box, -10, 0.5f).then(owner, note("first"));
    tween::move_local_x(box, 10, 1).ease(Ease::linear).then(owner, note("second"));
    tween::scale(box, 2, 0).then(owner, note("instant"));
    wait(0.5f);
    // The first tween has reached -10 and the second 5; the later one is what shows.
    EXPECT_GT(x(), 4);
    wait(0.5f);
    EXPECT_THAT(notes, ElementsAre("instant", "first", "second"));
    EXPECT_EQ(box->local_scale(), Vec3(2));
}

TEST_F(Tweens, CompletionsFollowTheirOwnersAndTargets) {
    const auto gone = Object::create("gone");
    // The box still grows to 2, but the note is dropped because its owner is gone.
    tween::scale(box, 2, 0.1f).then(gone, note("dead owner"));
    tween::scale(gone, 2, 0.1f).then(owner, note("dead target"));
    // With no_owner the completion comes even though the target is destroyed. Only an outright
    // kill, as in the next line, stops it.
    tween::scale(gone, 2, 0.1f).then(no_owner, note("must come"));
    tween::scale(box, 2, 0.1f).then(no_owner, note("killed")).kill();
    tween::scale(owner, 2, 0.1f).then(owner, note("killed by target"));
    tween::kill(owner);
    gone->destroy();
    step(6);
    EXPECT_THAT(notes, ElementsAre("must come"));
    EXPECT_EQ(box->local_scale(), Vec3(2));
    // Killing by target ended this tween before its first step, so the scale never moved.
    EXPECT_EQ(owner->local_scale(), Vec3(1));
}

TEST_F(Tweens, CallbacksMayDestroyThrowAndStartMore) {
    tween::scale(box, 2, 0).then(box, [&] {
        box->destroy_now();
        // Enough new tweens to make a list grow while it is being walked.
        for (int i = 0; i < 100; ++i) tween::scale(owner, 3, 0);
    });
    // Its owner lives, but the callback above has destroyed its target before its turn comes.
    tween::scale(box, 2, 0).then(owner, note("too late"));
    tween::value(owner, 0, 1, 0, [](float) { throw std::runtime_error("bad"); }).then(owner, note("still completes"));
    step();
    EXPECT_EQ(logged.take_errors().size(), 1u);
    // Tweens begun inside a callback wait for the next step, even those that take no time.
    EXPECT_EQ(owner->local_scale(), Vec3(1));
    step();
    EXPECT_EQ(owner->local_scale(), Vec3(3));
    EXPECT_THAT(notes, ElementsAre("still completes"));
}

TEST_F(Tweens, StandStillAtTimeScaleZeroUnlessUnscaled) {
    const auto group = box->add<Group>();
    set_time_scale(0);
    // Even a tween of no length needs time to pass before it is applied.
    tween::move_local_x(box, 1, 0);
    tween::fade(group, 0, 0.1f).unscaled();
    step(6);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(group->alpha(), 0);
}

TEST_F(Tweens, DelayAndLoop) {
    const Tween swing =
        tween::move_local_x(box, 6, 0.1f).ease(Ease::linear).delay(0.1f).loops(2, Tween::Loop::back_and_forth);
    std::vector<int> seen;
    for (int i = 0; i < 9; ++i) {
        step(2);
        seen.push_back(round_to_int(x()));
    }
    // Two steps lie between the samples. The delay takes three of them, and then x moves by 2 a
    // sample, three up and three down.
    EXPECT_THAT(seen, ElementsAre(0, 0, 0, 2, 4, 6, 4, 2, 0));
    EXPECT_FALSE(swing.running());
}

TEST_F(Tweens, SequencePartsStartWhereTheLastEndedEvenInOneLongStep) {
    tween::sequence(box)
        .add(tween::move_local_x(box, 10, 1))
        .join(tween::scale(box, 2, 0.5f).then(owner, note("joined")))
        .call(owner, [&] { notes.push_back(fmt::format("at {}", x())); })
        .wait(1)
        .add(tween::move_local_x(box, 20, 1).ease(Ease::linear))
        .then(owner, note("end"));
    // One step now lasts 2.5 seconds: the move takes 1, the wait 1, and half a second of the last
    // part brings x from 10 to 15.
    set_time_scale(150);
    step();
    EXPECT_NEAR(x(), 15, 1e-3);
    // The call saw x at 10, the end of the first part, although the same step went on beyond it.
    EXPECT_THAT(notes, ElementsAre("joined", "at 10"));
    step();
    EXPECT_EQ(notes.back(), "end");
}

TEST_F(Tweens, PathPassesItsPlacesAtAnEvenSpeed) {
    // The two legs are about 2.8 and 8.2 long, so giving them equal time would make the second
    // almost three times as fast.
    tween::path(box, {{0, 0, 0}, {2, 2, 0}, {10, 0, 0}}, 2).ease(Ease::linear);
    // A path with a single place has no length to divide by, and must leave the owner there.
    tween::path(owner, {{0, 0, 0}}, 1);
    float nearest = 99, slowest = 99, fastest = 0;
    for (int i = 0; i < 120; ++i) {
        const Vec3 before = box->position();
        step();
        nearest = std::min(nearest, distance(box->position(), Vec3(2, 2, 0)));
        slowest = std::min(slowest, distance(box->position(), before));
        fastest = std::max(fastest, distance(box->position(), before));
    }
    // A step covers roughly 0.09, so the sample nearest to the middle place can miss it by about
    // half of that.
    EXPECT_LT(nearest, 0.06f);
    EXPECT_LT(fastest / slowest, 1.3f);
    EXPECT_EQ(box->position(), Vec3(10, 0, 0));
    EXPECT_EQ(owner->position(), Vec3(0));
}

TEST_F(Tweens, PunchSwingsBothWaysAndTurnsAddUp) {
    tween::punch_scale(box, Vec3(0.5f), 0.6f);
    box->set_euler({20, 30, 0});
    tween::rotate_by(box, {0, 90, 0}, 0.6f);
    float least = 1, most = 1;
    for (int i = 0; i < 36; ++i) {
        step();
        least = std::min(least, box->local_scale().x);
        most = std::max(most, box->local_scale().x);
    }
    EXPECT_GT(most, 1.4f);
    EXPECT_LT(least, 0.7f);
    // The punch ends exactly where it began, with no swing left over.
    EXPECT_EQ(box->local_scale(), Vec3(1));
    EXPECT_NEAR(box->euler().x, 20, 0.01f);
    // The turn is added to the 30 degrees already there, and the tilt of 20 stays.
    EXPECT_NEAR(box->euler().y, 120, 0.01f);
}

}  // namespace
