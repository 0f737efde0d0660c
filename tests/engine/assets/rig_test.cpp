/*
 * Drives the animator of the kit's figure through its parameters alone and watches the resulting
 * state and the events it sends. The log sits on the same object as the animator and keeps the
 * event texts in order of arrival.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct EventLog : Component, AnimationEventListener {
    void on_animation_event(const std::string& text) override { events.push_back(text); }
    std::vector<std::string> events;
};

class Rig : public EngineTest {
protected:
    Ref<Object> figure = make(R"(return import("kit/rig").figure { model = "models/people/player" })");
    Ref<Animator> animator = figure->require<Animator>();
    Ref<EventLog> log = figure->add<EventLog>();
};

TEST_F(Rig, ASwingIsCarriedThroughToItsEndEvent) {
    animator->set_bool("attack", true);
    wait(0.25f);
    animator->set_bool("attack", false);
    // The attack flag is already down and walking is asked for, yet "end" must still arrive before
    // the walk.
    animator->set_float("Speed", 1);
    wait(1);
    EXPECT_THAT(log->events, testing::ElementsAre("attack", "end"));
    EXPECT_EQ(animator->state(), "walk");
}

TEST_F(Rig, StaysDownUntilRevived) {
    animator->set_bool("isDead", true);
    // This flag stays set throughout, so the figure cheers as soon as isDead is lowered.
    animator->set_bool("win", true);
    wait(2);
    EXPECT_EQ(animator->state(), "die");
    animator->set_bool("isDead", false);
    wait(0.5f);
    EXPECT_EQ(animator->state(), "cheer");
}

}  // namespace
}  // namespace engine
