/// A piece of sound: synthesised from a recipe when it is first heard, or decoded from a file.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/audio/samples.h"

namespace engine {

struct SoundRecipe;

class AudioClip {
public:
    AudioClip(std::string name, SoundRecipe recipe);
    AudioClip(std::string name, Samples samples);

    /// For the resource store: a recipe, named after the last part of its path.
    static Asset<AudioClip> load(std::string_view path);
    /// From the contents of an MPEG, Ogg or WAV file; throws `std::runtime_error` on anything else.
    static Asset<AudioClip> decode(std::string name, std::string_view bytes);

    const std::string& name() const { return name_; }
    /// Seconds; known without the samples.
    float length() const { return length_; }

    /// Starts making the samples on another thread. For the game's thread only.
    void prepare() const;
    /// Whether `samples` would return at once.
    bool is_ready() const;
    /// Waits for them if need be.
    const Samples& samples() const;

private:
    std::string name_;
    float length_;
    mutable std::shared_ptr<const SoundRecipe> recipe_;  ///< Until it is handed to the synthesiser.
    mutable std::shared_future<Samples> samples_;
};

}  // namespace engine
