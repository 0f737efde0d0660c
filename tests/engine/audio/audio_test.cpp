/*
 * Tests sound from the source component down to the sound card. Sources are stepped with no device
 * open, which shows that playing is counted in steps; the SDL dummy and disk drivers then stand in
 * for a card, the latter so that the output can be read back from a file. The Mixing tests drive a
 * Mixer directly with clips of constant level, where a gap, click or lost sample shows up as a
 * plain change in the numbers.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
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

// A single voice with one default partial and one note that fills the clip. It is built from a
// recipe, so the samples need not exist until something asks for them.
Asset<AudioClip> tone(float hz, float seconds) {
    const SoundRecipe::Voice voice{.partials = {{}}, .notes = {{0, seconds, hz}}};
    return std::make_shared<AudioClip>("tone", SoundRecipe{.length = seconds, .voices = {voice}});
}

// Both channels hold the same value in each sample, which is why looking at the left one is enough
// in pull.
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

/// The largest step from one sample to the next, which is heard as a click when it is out of keeping with the wave.
int largest_jump(const std::vector<int>& wave) {
    int largest = 0;
    for (std::size_t i = 1; i < wave.size(); ++i) largest = std::max(largest, std::abs(wave[i] - wave[i - 1]));
    return largest;
}

class Audio : public EngineTest {
protected:
    Ref<AudioSource> source = Object::create("speaker")->add<AudioSource>();
};

TEST_F(Audio, PlayingFollowsTheStepsWithoutASoundCardOrSamples) {
    // Empties the list of started sounds, which is shared, so that only the two plays below are
    // counted.
    audio::take_started();
    set_time_scale(0);
    source->set_clip(tone(440, 1));
    source->play(0.5f);
    // Playing starts half a second into a clip of one second, which leaves 30 steps: it still
    // plays after 29 and is over after 31, even with the time scale at 0.
    step(29);
    EXPECT_TRUE(source->is_playing());
    step(2);
    // Looping switched on after the end must not revive the sound.
    source->set_loop(true);
    EXPECT_FALSE(source->is_playing());

    source->play();
    wait(2.25f);
    // After 2.25 seconds the third lap is a quarter of a second old, and ending the loop must keep
    // that place.
    source->set_loop(false);
    EXPECT_NEAR(source->position(), 0.25f, 1e-4);
    source->object().set_active(false);
    EXPECT_FALSE(source->is_playing());
    EXPECT_THAT(audio::take_started(), ElementsAre("tone", "tone"));
    // None of the above has needed the samples, so they are still not made.
    EXPECT_FALSE(source->clip()->is_ready());
}

TEST_F(Audio, SpectrumFindsThePitchAndLevel) {
    // The 256 bands share the range up to half the sample rate evenly, so this pitch, 40 band
    // widths up, peaks in band 40. Six bands further on hardly anything may leak through.
    source->set_clip(tone(40 * (sample_rate / 2.f) / 256, 1));
    source->play(0.5f);
    const auto bands = source->spectrum(256);
    ASSERT_EQ(bands.size(), 256u);
    EXPECT_NEAR(bands[40], 0.1414f, 0.002f);  // A sine wave at -20 dB.
    EXPECT_LT(bands[46], 1e-4f);
}

TEST_F(Audio, MpegIsDecodedWithOrWithoutADevice) {
    // SDL picks its driver by this variable when audio is opened. An unknown name makes opening
    // fail, and decoding has to work regardless.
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
    // Declared before the device, so it is destroyed after it and the folder outlives the writing.
    const platform::files::TemporaryFolder folder;
    const auto file = folder.path() / "output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // Polls the file for up to 1000 * 10 ms, since the device writes in its own time. Only the
    // last 400 bytes count: one byte other than zero makes them loud. A file that is missing or
    // still too short just means another try.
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
    // The master volume is global, so it is put back for whatever plays after this.
    audio::set_master_volume(1);

    // The fades reach the card before the silence, so the pause is as smooth as the tone itself.
    std::vector<int> played, tone_itself;
    const std::string bytes = platform::files::read(file).value_or("");
    // The device may still be writing, so an incomplete sample at the end is left out. Copying by
    // memcpy avoids reading a Sample from an address that may not be aligned for it.
    for (std::size_t at = 0; at + sizeof(Sample) <= bytes.size(); at += sizeof(Sample)) {
        Sample sample;
        std::memcpy(&sample, bytes.data() + at, sizeof(Sample));
        played.push_back(sample.left);
    }
    // Two laps, so that the step from the clip's end back to its start counts as part of the tone.
    for (int lap = 0; lap < 2; ++lap) {
        for (const Sample sample : source->clip()->samples()) tone_itself.push_back(sample.left);
    }
    EXPECT_LT(largest_jump(played), largest_jump(tone_itself) * 5 / 4);
}

TEST(Mixing, AddsVoicesWithoutClipping) {
    Mixer mixer;
    mixer.start(level(1000, 3), 0, 1, false);
    mixer.start(level(1000, 2), 0, 0.5f, false);
    // Two samples of 1000 + 1000 * 0.5, then the longer clip alone, then silence once both are
    // over.
    EXPECT_THAT(pull(mixer, 4), ElementsAre(1500, 1500, 1000, 0));
    // Five voices add up to 150000, far beyond 16 bits. The mix must stay loud yet below the
    // limit, without being cut flat at 32767.
    for (int i = 0; i < 5; ++i) mixer.start(level(30000, 1), 0, 1, false);
    EXPECT_THAT(pull(mixer, 1), ElementsAre(testing::AllOf(testing::Gt(30000), testing::Lt(32767))));
}

TEST(Mixing, LoopsRunWithoutAGapAndStopWithoutAClick) {
    Mixer mixer;
    const auto voice = mixer.start(level(10000, 7), 0, 1, true);
    // Skips the start, so that only the settled level is judged. The clip is 7 samples long, so
    // the next 100 cross its seam many times.
    pull(mixer, 1000);
    EXPECT_THAT(pull(mixer, 100), testing::Each(10000));
    mixer.stop(voice);
    int previous = 10000;
    // The exchange yields the previous value while storing the new one, so this is the drop per
    // sample. Under 50 each, the way down from 10000 takes more than 200 samples, and it must be
    // over within 1000.
    for (const int value : pull(mixer, 1000)) ASSERT_LT(std::exchange(previous, value) - value, 50);
    EXPECT_EQ(previous, 0);
}

/// Mixes a steady level through pauses and resumes that the sound card's buffers cut at different places.
TEST(Mixing, PausingFadesOutAndBackWithoutAClickOrLosingItsPlace) {
    constexpr int full = 10000;
    constexpr std::size_t fade = sample_rate / 100;  // Longer than the fade, which is a few milliseconds.
    struct Turn {
        bool paused;
        std::size_t samples;
    };
    struct Case {
        const char* name;
        std::size_t buffer;  ///< Samples per call, as the sound card asks for them.
        std::vector<Turn> turns;
    };
    const Case cases[] = {
        {"between the card's buffers", 1024, {{false, 1024}, {true, 4096}, {false, 4096}}},
        {"with the fade ending mid-buffer", 1000, {{false, 1500}, {true, 3000}, {false, 3000}}},
        {"with the fade spread over small buffers", 100, {{false, 1000}, {true, 3000}, {false, 3000}}},
        {"and resuming during the fade-out", 64, {{false, 1000}, {true, 128}, {false, 3000}}},
        {"and pausing again during the fade-in",
         64,
         {{false, 1000}, {true, 3000}, {false, 128}, {true, 3000}, {false, 3000}}},
        {"twice over", 1024, {{false, 1024}, {true, 2048}, {true, 2048}, {false, 2048}, {false, 2048}}},
        {"one sample at a time", 1, {{false, 1000}, {true, 1000}, {false, 1000}}},
    };
    constexpr std::size_t clip_length = 2 * sample_rate;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Mixer mixer;
        mixer.start(level(full, clip_length), 0, 1, false);
        std::vector<int> heard;
        for (const Turn& turn : test.turns) {
            mixer.set_paused(turn.paused);
            // The last call of a turn is cut short where needed: 1500 samples with a buffer of
            // 1000 are pulled as 1000 and 500.
            for (std::size_t done = 0; done < turn.samples; done += test.buffer) {
                const auto part = pull(mixer, std::min(test.buffer, turn.samples - done));
                heard.insert(heard.end(), part.begin(), part.end());
            }
            // A turn of 128 samples ends in the middle of a fade, so its last level is not fixed.
            if (turn.samples > fade) {
                EXPECT_EQ(heard.back(), turn.paused ? 0 : full);
            }
        }
        // At most 50 per sample, so a full fade is spread over more than 200 samples.
        EXPECT_LT(largest_jump(heard), full / 200);

        // Every sample of the clip is heard once: none is skipped while the output fades, or repeated.
        for (const int value : pull(mixer, clip_length)) heard.push_back(value);
        // The level is never zero, so counting the other samples leaves out just the silence of
        // the pauses.
        EXPECT_EQ(std::ranges::count_if(heard, [](int value) { return value != 0; }), clip_length);
    }
}

/// What the game starts and stops while the app is away is heard from the resume as though it had happened then.
TEST(Mixing, SoundsStartedOrStoppedDuringAPauseAreHeardAsTheyWereLeft) {
    constexpr int full = 10000;
    Mixer mixer;
    // Stopped as the pause begins, during its fade-out, and once it is silent.
    for (const std::size_t into_the_pause : {0, 200, 1000}) {
        SCOPED_TRACE(into_the_pause);
        const auto footsteps = mixer.start(level(full, sample_rate), 0, 1, true);
        pull(mixer, 1000);
        mixer.set_paused(true);
        pull(mixer, into_the_pause);
        mixer.stop(footsteps);
        EXPECT_EQ(pull(mixer, 1000).back(), 0);
        mixer.set_paused(false);
        EXPECT_THAT(pull(mixer, 1000), testing::Each(0)) << "a sound stopped during the pause comes back after it";
    }

    mixer.set_paused(true);
    pull(mixer, 1000);
    mixer.start(level(full, sample_rate), 0, 1, true);
    mixer.set_paused(false);
    const auto heard = pull(mixer, 1000);
    // The limit is 100 per sample, twice that of a single fade, because two ramps rise together
    // here.
    EXPECT_LT(largest_jump(heard), full / 100);  // Its own fade-in and that of the whole, at once.
    EXPECT_EQ(heard.back(), full);
}

}  // namespace
