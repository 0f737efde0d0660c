#include "engine/audio/device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <memory>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "platform/log.h"

namespace engine::audio {
namespace {

constexpr int buffer_samples = 1024;  // 23 ms

std::unique_ptr<Mixer> mixer;
float master = 1;

/// The library converts to whatever the hardware wants, so our format is the only one we see.
bool open_library() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, 2, buffer_samples, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void close_library() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void fill_buffer(void* source, Uint8* bytes, int size) {
    static_cast<Mixer*>(source)->mix({reinterpret_cast<Sample*>(bytes), size / sizeof(Sample)});
}

/// The decoders only work while a device is open, so this opens one that leads nowhere.
class SilentDevice {
public:
    SilentDevice() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool opened = open_library();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!opened) throw std::runtime_error(SDL_GetError());
    }
    ~SilentDevice() { close_library(); }
};

}  // namespace

Device::Device() {
    if (!open_library()) {
        platform::log::warning("Playing without sound: {}", SDL_GetError());
        return;
    }
    mixer = std::make_unique<Mixer>();
    mixer->set_master_volume(master);
    Mix_HookMusic(fill_buffer, mixer.get());
}

Device::~Device() {
    if (!mixer) return;
    Mix_HookMusic(nullptr, nullptr);
    close_library();
    mixer.reset();
}

bool Device::is_open() const {
    return mixer != nullptr;
}

Mixer* output() {
    return mixer.get();
}

void set_master_volume(float volume) {
    master = clamp01(volume);
    if (mixer) mixer->set_master_volume(master);
}

Samples decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) throw std::runtime_error("Not a sound file");
    const auto silent = mixer ? nullptr : std::make_unique<SilentDevice>();
    // Closed here: the mixer, asked to close it, leaves it open when the bytes are no sound that it knows.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV_RW(source.get(), 0), Mix_FreeChunk);
    if (!chunk) throw std::runtime_error(SDL_GetError());
    const auto* first = reinterpret_cast<const Sample*>(chunk->abuf);
    return {first, first + chunk->alen / sizeof(Sample)};
}

}  // namespace engine::audio
