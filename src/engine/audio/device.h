/// The sound card and the decoders. The rest of the engine goes through audio.h.
#pragma once

#include <string_view>

#include "engine/audio/samples.h"

namespace engine {

class Mixer;

namespace audio {

/// The mixer that feeds the sound card; null while no device is open.
Mixer* output();

/// Needs no sound card. Throws `std::runtime_error` when the bytes are not sound.
Samples decode(std::string_view bytes);

}  // namespace audio
}  // namespace engine
