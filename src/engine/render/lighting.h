/// The light of a world: a warm sun, and cool light from the sky for the shade.
#pragma once

#include "engine/base/math.h"

namespace engine {

inline Vec3 rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// See `Sun` for the meaning of each part.
struct Lighting {
    Vec3 direction;  ///< In which the sunlight travels.
    Vec3 sun, sky, bounce, shadow;
    float ground_level = 0;

    /// What reaches a face; all white for a zero normal.
    Vec3 on(Vec3 normal) const {
        if (normal == Vec3(0)) return Vec3(1);
        // The sun wraps a little way round, and faces turned to the player get a little extra, so that none is dull.
        constexpr float wrap = 0.25f, fill = 0.14f;
        const float sunlit = glm::max((wrap - dot(normal, direction)) / (1 + wrap), 0.0f);
        return glm::mix(bounce, sky, normal.y * 0.5f + 0.5f) + sun * sunlit + fill * glm::max(-normal.z, 0.0f);
    }

    bool operator==(const Lighting&) const = default;
};

}  // namespace engine
