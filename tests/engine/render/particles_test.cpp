/*
 * Counts and follows particles without drawing them. Emitters are made from field text, time moves
 * on with step() and wait(), and the particles then alive are compared with what the fields ask
 * for.
 */
#include "engine/render/particles.h"

#include "platform/random.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class ParticleEffects : public EngineTest {
protected:
    static Ref<Particles> emitter(const std::string& fields) {
        return make("return object 'effect' { Particles { " + fields + " } }")->get<Particles>();
    }
};

TEST_F(ParticleEffects, EmissionFollowsItsDescription) {
    // A loop of 0.3 bursts at 0, 0.3 and 0.6, which makes 3 * 2 = 6 by 0.8. A rate of 10 makes 20
    // by 2.05; the extra 0.05 keeps the count away from the moment a particle is due.
    const std::tuple<const char*, float, int> cases[] = {
        {"burst = 7", 0.1f, 7},
        {"burst = 7", 1.2f, 0},
        {"burst = 7, limit = 3", 0.1f, 3},
        {"burst = 7, autoplay = false", 0.1f, 0},
        {"burst = 7, delay = 0.5", 0.4f, 0},
        {"bursts = {{0, 2}, {0.5, 3}}", 0.6f, 5},
        {"burst = 2, loop = true, duration = 0.3", 0.8f, 6},
        {"rate = 10, lifetime = 9", 2.05f, 20},
        {"rate = 10, lifetime = 9, loop = false, duration = 1.05", 3, 10},
        {"rate = 10, lifetime = 0", 1, 0},
    };
    for (const auto& [fields, seconds, alive] : cases) {
        const Ref<Particles> effect = emitter(fields);
        wait(seconds);
        EXPECT_EQ(std::ssize(effect->particles()), alive) << fields;
    }
}

TEST_F(ParticleEffects, SwitchingOffClearsAndSwitchingOnReplays) {
    const Ref<Particles> effect = emitter("burst = 5");
    step();
    effect->object().set_active(false);
    EXPECT_FALSE(effect->is_playing());
    effect->emit(2);
    effect->object().set_active(true);
    step();
    // The first 5 are cleared, the 2 emitted while off are kept, and the replayed burst adds 5.
    // Without the clearing there would be 12.
    EXPECT_EQ(effect->particles().size(), 7u);
}

TEST_F(ParticleEffects, MotionScalesWithTheObjectAndStopsWithGameTime) {
    const Ref<Particles> effect = emitter("shape = 'cone', angle = 0, speed = 4, gravity = 8");
    effect->object().set_local_scale(3);
    effect->emit(1);
    wait(0.5f);
    const float height = effect->particles()[0].position.y;
    // Without scale the height is 4 * 0.5 - 8 * 0.25 / 2 = 1; the scale of 3 applies to speed and
    // gravity alike.
    EXPECT_NEAR(height, 3, 0.15f);
    set_time_scale(0);
    wait(2);
    EXPECT_EQ(effect->particles().at(0).position.y, height);
}

TEST_F(ParticleEffects, LeaveTheGamesRandomNumbersAlone) {
    platform::random::seed(5);
    emitter("rate = 100, speed = {1, 3}, colors = {'#FF0000', '#00FF00'}");
    wait(0.5f);
    // The shared generator must still be at its first value, so effects have to draw their random
    // speeds and colours from elsewhere.
    EXPECT_EQ(platform::random::value(), platform::Random(5).value());
}

}  // namespace
}  // namespace engine
