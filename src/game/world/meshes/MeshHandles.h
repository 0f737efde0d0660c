/// Components for shaping scenery by hand: a block whose vertices follow handles, and two small helpers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/assets.h"
#include "engine/scene/signal.h"
#include "game/core/prelude.h"

namespace game {

class BlockMesh;

/// The handle of one vertex.
class BlockMeshVerticeItem : public Component {
public:
    /// Goes to that place in the block.
    void SetVertice(Vec3 ver, Ref<BlockMesh> blockMesh);

    Ref<BlockMesh> owner;
};

/// Bends its object's mesh by a curve over its height, and gives each vertex a handle.
class BlockMesh : public Component {
public:
    enum class Axis { X, Y, Z };

    void describe(Fields& fields) override;

    std::vector<Ref<BlockMeshVerticeItem>> verticeItems;  ///< In the order of the vertices.

private:
    void on_start() override;
    void fixed_update() override;
    Vec3 Displace(Vec3 vertex) const;
    void UpdateMesh();

    Axis DeformAxis = Axis::Y;
    Curve Refinecurve;  ///< From the share of the height to the displacement.
    float Multiplier = 1;
    float smallestY = 0, largestY = 0;  ///< Widened to take in the mesh.
    Asset<Template> VerticeObj;         ///< The template of a handle.
    std::vector<Vec3> displacedVertices;
};

inline constexpr std::array<std::string_view, 3> enum_names(BlockMesh::Axis) {
    return {"X", "Y", "Z"};
}

/// A handle that reports when it has moved in the world.
class MeshEditorPoint : public Component {
public:
    using MoveDelegate = Signal<const std::string&, Vec3>;

    void describe(Fields& fields) override;

    std::string pointid;
    MoveDelegate onMove;  ///< With `pointid` and the local position.

private:
    void on_start() override { lastPosition = object().position(); }
    void update() override;

    Vec3 lastPosition{0};
};

/// Sets the sorting order of the mesh renderer beside it.
class MeshOrder : public Component {
public:
    void describe(Fields& fields) override;

private:
    void on_start() override;

    int order = 0;
};

}  // namespace game
