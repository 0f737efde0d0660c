/// The smallest real MPEG audio file that a test can make for itself.
#pragma once

#include <string>

/// Layer III frames of silence, 26 ms each.
inline std::string silent_mpeg(int frames) {
    std::string frame = "\xFF\xFB\x90\x04";  // 128 kbit/s, 44.1 kHz, stereo
    frame.resize(417);
    std::string bytes;
    for (int i = 0; i < frames; ++i) bytes += frame;
    return bytes;
}
