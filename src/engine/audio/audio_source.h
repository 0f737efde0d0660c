/// Plays one clip at a time. Its position follows the game's steps, not the sound card, so it is the same in every run.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace engine {

class AudioClip;

/// It ignores the time scale, is silent while the app is paused, and stops when it is disabled.
class AudioSource : public Component {
public:
    void describe(Fields& fields) override;

    const Asset<AudioClip>& clip() const { return clip_; }
    /// Stops what was playing.
    void set_clip(Asset<AudioClip> clip);
    float volume() const { return volume_; }
    /// Held within 0..1.
    void set_volume(float volume);
    bool loop() const { return loop_; }
    void set_loop(bool loop);

    /// Starts anew, also when it is already playing. Does nothing without a clip or on an inactive object.
    void play(float from_seconds = 0);
    void stop();
    bool is_playing() const;
    /// Seconds into the clip; 0 while it isn't playing.
    float position() const;

    /// The left channel's spectrum at the play position, in `size` bands up to half the sample rate; zeros while
    /// nothing plays. `size` must be a power of two.
    std::vector<float> spectrum(int size) const;

protected:
    void on_enable() override;
    void on_disable() override { stop(); }
    void on_pause(bool paused) override;

private:
    void adjust_voice();

    Asset<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool play_when_enabled_ = false;
    bool started_playing_ = false;
    double start_time_ = 0;  ///< The real time at which the clip would have been at its beginning.
    std::uint64_t voice_ = 0;
};

}  // namespace engine
