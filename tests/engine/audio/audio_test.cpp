#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/synth.h"
#include "platform/files.h"
#include "support/engine_test.h"
#include "support/silent_mpeg.h"

using namespace engine;
using testing::ElementsAre;

namespace {

Asset<AudioClip> tone(float hz, float seconds) {
    const SoundRecipe::Voice voice{.partials = {{}}, .notes = {{0, seconds, hz}}};
    return std::make_shared<AudioClip>("tone", SoundRecipe{.length = seconds, .voices = {voice}});
}

Asset<AudioClip> level(std::int16_t value, std::size_t count) {
    return std::make_shared<AudioClip>("level", Samples(count, {value, value}));
}

std::vector<int> pull(Mixer& mixer, std::size_t count) {
    Samples samples(count);
    mixer.mix(samples);
    std::vector<int> left;
    for (const Sample sample : samples) left.push_back(sample.left);
    return left;
}

class Audio : public EngineTest {
protected:
    Ref<AudioSource> source = Object::create("speaker")->add<AudioSource>();
};

TEST_F(Audio, PlayingFollowsTheStepsWithoutASoundCardOrSamples) {
    audio::take_started();
    set_time_scale(0);
    source->set_clip(tone(440, 1));
    source->play(0.5f);
    step(29);
    EXPECT_TRUE(source->is_playing());
    step(2);
    source->set_loop(true);
    EXPECT_FALSE(source->is_playing());

    source->play();
    wait(2.25f);
    source->set_loop(false);
    EXPECT_NEAR(source->position(), 0.25f, 1e-4);
    source->object().set_active(false);
    EXPECT_FALSE(source->is_playing());
    EXPECT_THAT(audio::take_started(), ElementsAre("tone", "tone"));
    EXPECT_FALSE(source->clip()->is_ready());
}

TEST_F(Audio, SpectrumFindsThePitchAndLevel) {
    source->set_clip(tone(40 * (sample_rate / 2.f) / 256, 1));
    source->play(0.5f);
    const auto bands = source->spectrum(256);
    ASSERT_EQ(bands.size(), 256u);
    EXPECT_NEAR(bands[40], 0.1414f, 0.002f);  // A sine wave at -20 dB.
    EXPECT_LT(bands[46], 1e-4f);
}

TEST_F(Audio, MpegIsDecodedWithOrWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "no-such-card", 1);
    EXPECT_FALSE(audio::Device().is_open());
    EXPECT_NEAR(AudioClip::decode("song", silent_mpeg(100))->length(), 2.6f, 0.1f);
    EXPECT_THROW(AudioClip::decode("song", "not a song"), std::runtime_error);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const audio::Device device;
    ASSERT_TRUE(device.is_open());
    EXPECT_NEAR(AudioClip::decode("song", silent_mpeg(100))->length(), 2.6f, 0.1f);
}

TEST_F(Audio, SoundReachesTheDeviceAndStopsWhilePaused) {
    const platform::files::TemporaryFolder folder;
    const auto file = folder.path() / "output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    const auto output_becomes = [&](bool loud) {
        for (int tries = 0; tries < 1000; ++tries) {
            const std::string bytes = platform::files::read(file).value_or("");
            if (bytes.size() > 400 && (bytes.find_first_not_of('\0', bytes.size() - 400) != bytes.npos) == loud)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };
    const audio::Device device;
    source->set_clip(tone(440, 1));
    source->set_loop(true);
    source->play();
    EXPECT_TRUE(output_becomes(true));
    set_paused(true);
    EXPECT_TRUE(output_becomes(false));
    set_paused(false);
    EXPECT_TRUE(output_becomes(true));
    audio::set_master_volume(0);
    EXPECT_TRUE(output_becomes(false));
    audio::set_master_volume(1);
}

TEST(Mixing, AddsVoicesWithoutClipping) {
    Mixer mixer;
    mixer.start(level(1000, 3), 0, 1, false);
    mixer.start(level(1000, 2), 0, 0.5f, false);
    EXPECT_THAT(pull(mixer, 4), ElementsAre(1500, 1500, 1000, 0));
    for (int i = 0; i < 5; ++i) mixer.start(level(30000, 1), 0, 1, false);
    EXPECT_THAT(pull(mixer, 1), ElementsAre(testing::AllOf(testing::Gt(30000), testing::Lt(32767))));
}

TEST(Mixing, LoopsRunWithoutAGapAndStopWithoutAClick) {
    Mixer mixer;
    const auto voice = mixer.start(level(10000, 7), 0, 1, true);
    pull(mixer, 1000);
    EXPECT_THAT(pull(mixer, 100), testing::Each(10000));
    mixer.stop(voice);
    int previous = 10000;
    for (const int value : pull(mixer, 1000)) ASSERT_LT(std::exchange(previous, value) - value, 50);
    EXPECT_EQ(previous, 0);
}

}  // namespace
