/*
 * Holds a sound either as a recipe still to be synthesised or as samples behind a shared future.
 * Decoded samples go into a future that is ready at once, so both kinds are read the same way. For
 * a recipe, prepare starts the work and samples waits for it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/fields.h"
#include "engine/audio/device.h"
#include "engine/audio/synth.h"

namespace engine {

AudioClip::AudioClip(std::string name, SoundRecipe recipe)
    : name_(std::move(name)), length_(recipe.length), recipe_(std::make_shared<SoundRecipe>(std::move(recipe))) {}

AudioClip::AudioClip(std::string name, Samples samples)
    : name_(std::move(name)), length_(static_cast<float>(samples.size()) / sample_rate) {
    std::promise<Samples> promise;
    promise.set_value(std::move(samples));
    samples_ = promise.get_future();
}

Asset<AudioClip> AudioClip::load(std::string_view path) {
    const Value description = assets::description(path);
    try {
        // "ui/click" gives "click"; without a slash, npos + 1 wraps to 0 and the whole path is the
        // name.
        return std::make_shared<AudioClip>(std::string(path.substr(path.rfind('/') + 1)),
                                           read_as<SoundRecipe>(description));
    } catch (const std::exception& failure) {
        throw ContentError(assets::source_name(path), failure);
    }
}

Asset<AudioClip> AudioClip::decode(std::string name, std::string_view bytes) {
    return std::make_shared<AudioClip>(std::move(name), audio::decode(bytes));
}

void AudioClip::prepare() const {
    // Moving the recipe out below leaves this pointer null, so the synthesis starts only once
    // however often samples is called.
    if (!recipe_) return;
    samples_ = std::async(std::launch::async, [recipe = std::move(recipe_)] { return synthesize(*recipe); });
}

bool AudioClip::is_ready() const {
    return samples_.valid() && samples_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const Samples& AudioClip::samples() const {
    prepare();
    return samples_.get();
}

}  // namespace engine
