/// What the picture tool was asked for.
#pragma once

#include "engine/base/math.h"

#include <optional>
#include <string>
#include <vector>

namespace picture {

struct Options {
    std::vector<std::string> paths;
    std::string output = "picture.png";
    std::optional<engine::Int2> size;  ///< Of each subject.
    int columns = 0;

    float yaw = 0, pitch = 50;  ///< Degrees.
    float zoom = 1;
    std::vector<float> at;  ///< The point to look at, in place of automatic framing.
    float distance = 36;
    std::optional<float> ground;
    bool sea = false;

    std::string state;
    float time = 0;
    std::vector<std::string> show, hide, keep;

    std::string language = "en";
    int notch = 0;
    int quality = 2;
    int timed_frames = 0;
};

}  // namespace picture
