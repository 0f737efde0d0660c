/// Merges the meshes below an object, for scene-building tools. Everything stays where it stands in the world.
#pragma once

#include "game/core/prelude.h"

namespace game {

struct MergeUtils {
    /// Makes the child "Combine", with one mesh for each material: on children of its own, or with `mergeAll` as the
    /// sections of one. `deleteChildren` destroys the other children of `parent`.
    static Ref<Object> MergeMesh(Object& parent, bool mergeAll, bool deleteChildren);
    /// Gives `parent` one mesh in place of the objects below it that have one: a section for each, unless
    /// `mergeSubMeshes`.
    static void MergeMesh2(Object& parent, bool mergeSubMeshes);
};

}  // namespace game
