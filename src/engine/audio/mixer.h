/// Adds up the clips that are sounding. The game's thread starts and stops them; the sound card's thread pulls the sum.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/samples.h"
#include "engine/base/math.h"

namespace engine {

class AudioClip;

class Mixer {
public:
    /// Names one playing of a clip; never 0.
    using VoiceId = std::uint64_t;

    /// A clip whose samples are still being made joins in when they are ready.
    VoiceId start(std::shared_ptr<const AudioClip> clip, float from_seconds, float volume, bool loop);
    /// These two ignore a voice that has ended.
    void adjust(VoiceId id, float volume, bool loop);
    void stop(VoiceId id);

    void set_master_volume(float volume);
    /// While paused the output is silent and every voice keeps its place. The output fades out and back in over a few
    /// milliseconds, because a jump would click.
    void set_paused(bool paused);

    void mix(std::span<Sample> output);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        std::size_t at;
        float volume;
        bool loop;
        float gain;  ///< Follows the volume over a few milliseconds, because a jump would click.
        bool stopping = false;
        bool ended = false;
    };

    void add(Voice& voice);

    std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<Vec2> sum_;
    VoiceId last_id_ = 0;
    float master_volume_ = 1;
    bool paused_ = false;
    float pause_gain_ = 1;  ///< Of the whole: falls to 0 after a pause, and rises back to 1 after it ends.
};

}  // namespace engine
