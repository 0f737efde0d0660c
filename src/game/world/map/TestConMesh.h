/// Shows many still meshes as one.
#pragma once

#include <vector>

#include "game/core/prelude.h"

namespace game {

/// Its object belongs at the world's origin, unturned and unscaled.
class TestConMesh : public Component {
public:
    /// Merges the sources' meshes as they stand, takes the first one's materials and switches the sources off.
    void 合并网格(const std::vector<Ref<Object>>& sources);
};

}  // namespace game
