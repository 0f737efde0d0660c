/// A map of the walkable ground, and the path search over it.
#pragma once

#include "engine/base/math.h"
#include "engine/physics/shape.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

struct GridSettings {
    float cell_size = 0.5f;
    float clearance = 0.4f;     ///< The distance kept from obstacles; never less than three quarters of a cell.
    float step_height = 0.45f;  ///< Anything lower is walked over.
    float headroom = 1.5f;
};

struct Path {
    std::vector<Vec3> corners;  ///< The points to walk to in turn, on the ground. Empty when there is no ground.
    bool reaches_goal = false;  ///< False when it ends at the nearest point that can be reached instead.
};

/// The grid has no edge: it is scanned from the solid colliders patch by patch, when a patch is first asked about, and
/// keeps what it saw until told to `forget`. The ground of a cell is the lowest solid surface there.
///
///     WalkGrid grid({.cell_size = 0.25f, .clearance = 0.5f});
///     for (Vec3 corner : grid.find_path(from, to).corners) ...
class WalkGrid {
public:
    using Solids = std::function<std::vector<physics::Shape>(const Bounds&)>;

    /// Over the solid colliders of all loaded scenes.
    explicit WalkGrid(GridSettings settings = {});
    WalkGrid(GridSettings settings, Solids solids);

    /// Scans `count` of an area's patches ahead of need, from number `first` on. True when the last was among them.
    bool scan(const Bounds& area, int first, int count);
    /// Has an area scanned anew.
    void forget(const Bounds& area);
    /// Forgets everything.
    void reset(GridSettings settings);

    bool is_walkable(Vec3 point);
    /// Whether the straight line between two points stays on walkable ground.
    bool is_clear(Vec3 from, Vec3 to);
    /// The point at the height of the ground, if it is walkable.
    std::optional<Vec3> on_ground(Vec3 point);
    std::optional<Vec3> nearest_walkable(Vec3 point);
    /// As much of a short move as stays on walkable ground, sliding along its edge.
    Vec3 slide(Vec3 from, Vec3 to);
    /// A start or goal off the walkable ground is replaced by the nearest point on it.
    Path find_path(Vec3 from, Vec3 to);
    /// For a point that obstacles have shut into a pocket of a few cells: the nearest open ground, if some is close by.
    std::optional<Vec3> way_out_of_pocket(Vec3 point);

    const GridSettings& settings() const { return settings_; }
    /// Changes whenever something is forgotten, so that paths can be checked again.
    std::uint32_t revision() const { return revision_; }

private:
    static constexpr int patch_shift = 4;
    static constexpr int patch_cells = 1 << patch_shift;

    struct Cell {
        float height = 0;
        bool walkable = false;
        // Scratch of the search whose number is `search`.
        bool closed = false;
        std::uint8_t came_by = 0;
        std::uint32_t search = 0;
        float cost = 0;
    };
    using Patch = std::array<Cell, patch_cells * patch_cells>;

    Int2 index_of(Vec3 point) const;
    Vec3 center_of(Int2 index);
    Cell& cell(Int2 index);
    std::unique_ptr<Patch> scan_patch(Int2 patch) const;
    std::optional<Int2> nearest_cell(Vec3 point);
    template <class Accept>
    std::optional<Int2> nearest_cell(Vec3 point, float range, Accept accept);
    bool is_in_pocket(Int2 index);
    Int2 search(Int2 start, Vec3 goal, float near_enough);
    std::vector<Vec3> trace_back(Int2 start, Int2 end);
    std::vector<Vec3> straighten(Vec3 from, const std::vector<Vec3>& points);

    GridSettings settings_;
    Solids solids_;
    std::unordered_map<std::uint64_t, std::unique_ptr<Patch>> patches_;
    Patch* recent_patch_ = nullptr;  ///< Most look-ups fall in the same patch as the one before.
    Int2 recent_index_{0};
    std::uint32_t search_ = 0;
    std::uint32_t revision_ = 0;
};

}  // namespace engine
