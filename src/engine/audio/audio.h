/// Sound as a whole. Without an open device the game is silent, and otherwise behaves exactly the same.
#pragma once

#include <string>
#include <vector>

namespace engine::audio {

/// Keeps the sound card open for as long as it lives; where there is none, it logs a warning. One at a time.
/// Sound stops by itself while the app is paused.
class Device {
public:
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool is_open() const;
};

/// Held within 0..1.
void set_master_volume(float volume);

/// The names of the clips started since the last call; only the latest few thousand are kept.
std::vector<std::string> take_started();

}  // namespace engine::audio
