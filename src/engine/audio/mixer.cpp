#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

constexpr float gain_step = 1 / (0.008f * sample_rate);  // From silence to full in 8 ms.

/// Leaves ordinary levels alone and bends the rest, so that many sounds at once don't clip.
std::int16_t limited(float value) {
    constexpr float knee = 0.7f * full_scale, headroom = full_scale - knee;
    const float excess = std::abs(value) - knee;
    if (excess > 0) value = std::copysign(knee + headroom * excess / (excess + headroom), value);
    return static_cast<std::int16_t>(to_int(value));
}

}  // namespace

Mixer::VoiceId Mixer::start(std::shared_ptr<const AudioClip> clip, float from_seconds, float volume, bool loop) {
    clip->prepare();
    const std::size_t at = std::max(0, to_int(double{from_seconds} * sample_rate));
    const std::scoped_lock lock(mutex_);
    // Cleared here, so that the sound card's thread never frees a clip.
    std::erase_if(voices_, [](const Voice& voice) { return voice.ended; });
    voices_.push_back({++last_id_, std::move(clip), at, volume, loop, at == 0 && !loop ? volume * master_volume_ : 0});
    return last_id_;
}

void Mixer::adjust(VoiceId id, float volume, bool loop) {
    const std::scoped_lock lock(mutex_);
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    if (voice == voices_.end()) return;
    voice->volume = volume;
    voice->loop = loop;
}

void Mixer::stop(VoiceId id) {
    const std::scoped_lock lock(mutex_);
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    if (voice == voices_.end()) return;
    voice->stopping = true;
    // Once the pause has silenced everything it ends here: a fade of its own would only be heard after the pause.
    if (paused_ && pause_gain_ == 0) voice->ended = true;
}

void Mixer::set_master_volume(float volume) {
    const std::scoped_lock lock(mutex_);
    master_volume_ = volume;
}

void Mixer::set_paused(bool paused) {
    const std::scoped_lock lock(mutex_);
    paused_ = paused;
}

void Mixer::mix(std::span<Sample> output) {
    const std::scoped_lock lock(mutex_);
    // A pause fades the whole out, and the voices only move on while they can be heard, so that they resume where
    // the fade-out left them. Once it is silent, nothing is mixed.
    const float target = paused_ ? 0 : 1;
    const auto toward_target = [target](float gain) { return gain + std::clamp(target - gain, -gain_step, gain_step); };
    std::size_t heard = paused_ ? 0 : output.size();
    for (float gain = toward_target(pause_gain_); heard < output.size() && gain > 0; gain = toward_target(gain)) {
        ++heard;
    }
    sum_.assign(heard, Vec2(0));
    if (heard > 0) {
        for (Voice& voice : voices_) {
            if (!voice.ended) add(voice);
        }
    }
    for (Vec2& sum : sum_) {
        pause_gain_ = toward_target(pause_gain_);
        sum *= pause_gain_;
    }
    // A voice stopped during the fade-out has not quite faded by itself: it ends with the rest of the sound.
    if (heard < output.size() && std::exchange(pause_gain_, 0) > 0) {
        for (Voice& voice : voices_) voice.ended = voice.ended || voice.stopping;
    }
    std::ranges::transform(sum_, output.begin(), [](Vec2 sum) { return Sample{limited(sum.x), limited(sum.y)}; });
    std::ranges::fill(output.subspan(heard), Sample{});
}

void Mixer::add(Voice& voice) {
    if (!voice.clip->is_ready()) {
        voice.ended = voice.stopping;
        return;
    }
    const Samples& samples = voice.clip->samples();
    const float target = voice.stopping ? 0 : voice.volume * master_volume_;
    for (Vec2& sum : sum_) {
        if (voice.at >= samples.size() && voice.loop) voice.at = 0;
        voice.ended = voice.at >= samples.size() || (voice.stopping && voice.gain == 0);
        if (voice.ended) return;
        voice.gain += std::clamp(target - voice.gain, -gain_step, gain_step);
        const Sample sample = samples[voice.at++];
        sum += Vec2(sample.left, sample.right) * voice.gain;
    }
}

}  // namespace engine
