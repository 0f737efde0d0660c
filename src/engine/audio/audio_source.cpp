/*
 * Plays a clip by keeping two things side by side: a start time, from which is_playing and
 * position are worked out, and a mixer voice that makes the sound. Queries never ask the mixer, so
 * they work without a device. Starting, stopping and changing a source update both.
 */
#include "engine/audio/audio_source.h"

#include <cmath>
#include <deque>

#include "engine/assets/fields.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/device.h"
#include "engine/audio/mixer.h"
#include "engine/audio/spectrum.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

constexpr std::size_t most_names_kept = 4096;
std::deque<std::string> started_names;

Mixer::VoiceId start_voice(const Asset<AudioClip>& clip, float from_seconds, float volume, bool loop) {
    // The name is noted before the mixer is looked up, so the list is the same without a device.
    // When full, it drops the oldest.
    if (started_names.size() == most_names_kept) started_names.pop_front();
    started_names.push_back(clip->name());
    Mixer* mixer = audio::output();
    if (!mixer) return 0;
    mixer->set_paused(is_paused());
    return mixer->start(clip, from_seconds, volume, loop);
}

}  // namespace

REGISTER_COMPONENT(AudioSource);

std::vector<std::string> audio::take_started() {
    const auto names = std::exchange(started_names, {});
    return {names.begin(), names.end()};
}

void AudioSource::describe(Fields& fields) {
    fields("clip", clip_);
    fields("volume", volume_);
    fields("loop", loop_);
    fields("play_when_enabled", play_when_enabled_);
    volume_ = clamp01(volume_);
}

void AudioSource::on_enable() {
    if (play_when_enabled_) play();
}

void AudioSource::on_pause(bool paused) {
    if (Mixer* mixer = audio::output()) mixer->set_paused(paused);
}

void AudioSource::set_clip(Asset<AudioClip> clip) {
    // Must come first: while started_playing_ is set, is_playing and position read the clip's
    // length, which an empty clip doesn't have.
    stop();
    clip_ = std::move(clip);
}

void AudioSource::set_volume(float volume) {
    volume_ = clamp01(volume);
    adjust_voice();
}

void AudioSource::set_loop(bool loop) {
    // Both lines need the old loop_. A 2 s clip looping for 5 s is at 1 s; moving its start to 1 s
    // ago lets it play its last second once looping ends, instead of counting as long over.
    started_playing_ = is_playing();
    start_time_ = real_time() - position();
    loop_ = loop;
    adjust_voice();
}

void AudioSource::adjust_voice() {
    if (Mixer* mixer = audio::output()) mixer->adjust(voice_, volume_, loop_);
}

void AudioSource::play(float from_seconds) {
    stop();
    if (!clip_ || !(clip_->length() > 0) || !enabled() || !object().is_active()) return;
    // Held within the clip: in one of 2 s, -1 becomes 0 and 5 becomes 2.
    const float from = clamp01(from_seconds / clip_->length()) * clip_->length();
    started_playing_ = true;
    start_time_ = real_time() - from;
    voice_ = start_voice(clip_, from, volume_, loop_);
}

void AudioSource::stop() {
    started_playing_ = false;
    if (Mixer* mixer = audio::output()) mixer->stop(std::exchange(voice_, 0));
}

bool AudioSource::is_playing() const {
    return started_playing_ && (loop_ || real_time() - start_time_ < clip_->length());
}

float AudioSource::position() const {
    return is_playing() ? static_cast<float>(std::fmod(real_time() - start_time_, clip_->length())) : 0;
}

std::vector<float> AudioSource::spectrum(int size) const {
    std::vector<float> signal(2 * static_cast<std::size_t>(std::max(size, 0)));
    if (is_playing()) {
        const Samples& samples = clip_->samples();
        std::size_t at = to_int(double{position()} * sample_rate);
        for (float& value : signal) {
            // A looping clip wraps to its first sample; past the end of any other, the signal
            // keeps its initial zeros.
            if (at >= samples.size() && loop_) at = 0;
            if (at < samples.size()) value = samples[at++].left * volume_ / full_scale;
        }
    }
    return spectrum_of(signal);
}

}  // namespace engine
