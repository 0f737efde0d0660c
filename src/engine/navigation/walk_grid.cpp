/*
 * Turns solid shapes into a grid of ground heights and walkable flags, and answers walking
 * questions from it. Each look-up goes through `cell`, which scans a whole patch the first time
 * one of its cells is wanted, so even a plain query may ask for solids. `find_path` tries the
 * straight line first, then runs `search`, follows its marks back with `trace_back` and thins the
 * result with `straighten`. The marks lie in the cells themselves, so they hold only until the
 * next search. Patches stay until `forget` or `reset` drops them, and both then raise the
 * revision.
 */
#include "engine/navigation/walk_grid.h"

#include "engine/physics/queries.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace engine {
namespace {

using physics::Shape;

constexpr float world_limit = 1e5f;    ///< No coordinate that matters is larger.
constexpr float seam_width = 0.06f;    ///< Cracks up to twice this wide count as ground.
constexpr float nearest_range = 16.f;  ///< How far to look for ground from a point that has none.
constexpr float pocket_range = 3.f;    ///< How far to look for a way out of a pocket.
// Ground of at most this many cells joined by straight steps counts as a pocket.
constexpr size_t pocket_cells = 24;
// Counts entries taken from the heap in one search, outdated ones included.
constexpr int max_search_cells = 100'000;
constexpr float diagonal = 1.41421356f;

// The order matters: `is_in_pocket` takes the first four as the straight steps, and `came_by`
// stores a position in this list.
const std::array<Int2, 8> directions{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// Both halves pass through 32 unsigned bits, so that a negative y does not spill into the half of
// x. `patch_of` undoes it.
std::uint64_t key_of(Int2 patch) {
    return std::uint64_t{static_cast<std::uint32_t>(patch.x)} << 32 | static_cast<std::uint32_t>(patch.y);
}

Int2 patch_of(std::uint64_t key) {
    return {static_cast<std::int32_t>(key >> 32), static_cast<std::int32_t>(key)};
}

struct Solid {
    Shape shape;
    Bounds bounds;

    bool is_near(Vec3 spot, float margin) const {
        return spot.x >= bounds.min.x - margin && spot.x <= bounds.max.x + margin && spot.z >= bounds.min.z - margin &&
               spot.z <= bounds.max.z + margin;
    }
};

/// The lowest surface at a spot, raised by whatever low things lie on it; infinite where there is none.
float ground_height(Vec3 spot, const std::vector<Solid>& solids, float step_height, std::vector<float>& tops) {
    tops.clear();
    for (const Solid& solid : solids) {
        if (!solid.is_near(spot, seam_width)) continue;
        Shape widened = solid.shape;
        widened.radius += seam_width;
        // Starts 1 above the solid's bounds and ends 1 below them. Widening also lifts the top, so
        // the seam width is taken off the height again.
        const Ray down{{spot.x, solid.bounds.max.y + 1, spot.z}, -axis::up};
        if (const auto hit = physics::intersect(down, solid.bounds.size().y + 2, widened)) {
            tops.push_back(down.origin.y - hit->distance - seam_width);
        }
    }
    if (tops.empty()) return INFINITY;
    std::ranges::sort(tops);
    float height = tops.front();
    // Needs the tops in rising order, as each one accepted lifts the limit for the next. With a
    // step height of 0.45, tops at 0, 0.3, 0.7 and 2 give 0.7: each of the first three is within a
    // step of the one before, and the last is not.
    for (float top : tops) {
        if (top <= height + step_height) height = top;
    }
    return height;
}

// Tests an upright line from knee to head against the solids. With the default settings and ground
// at 0 the knee is at 0.45 and the head at 1.5. Solids wholly below or above that span are
// skipped, and one that comes too close only at or below the knee does not block unless it
// overlaps the line.
bool has_room(Vec3 ground, const std::vector<Solid>& solids, const GridSettings& settings) {
    const float knee = ground.y + settings.step_height;
    const float head = ground.y + settings.headroom;
    const Shape spine = Shape::capsule({ground.x, (knee + head) / 2, ground.z}, 0, head - knee - 0.02f);
    return std::ranges::none_of(solids, [&](const Solid& solid) {
        if (solid.bounds.max.y <= knee || solid.bounds.min.y >= head || !solid.is_near(ground, settings.clearance)) {
            return false;
        }
        const physics::Gap gap = physics::gap_between(spine, solid.shape);
        return gap.distance < 0 || (gap.distance < settings.clearance && gap.point.y > knee);
    });
}

}  // namespace

WalkGrid::WalkGrid(GridSettings settings) : WalkGrid(settings, physics::solid_shapes) {}

WalkGrid::WalkGrid(GridSettings settings, Solids solids) : solids_(std::move(solids)) {
    reset(settings);
}

void WalkGrid::reset(GridSettings settings) {
    // Written as a negation so that NaN is refused too. It throws before anything has changed, so
    // the grid keeps its old state.
    if (!(settings.cell_size > 0)) throw std::invalid_argument("a grid's cells need a size");
    settings_ = settings;
    // With less, a thin wall could pass between two neighbouring cells unseen.
    settings_.clearance = std::max(settings.clearance, settings.cell_size * 0.75f);
    patches_.clear();
    recent_patch_ = nullptr;
    ++revision_;
}

// Clamping comes first so that a huge coordinate still fits an integer. Rounding is downwards, so
// with cells of 0.5 the value -0.1 falls in cell -1, not 0.
Int2 WalkGrid::index_of(Vec3 point) const {
    const auto index = [&](float value) {
        return floor_to_int(std::clamp(value, -world_limit, world_limit) / settings_.cell_size);
    };
    return {index(point.x), index(point.z)};
}

Vec3 WalkGrid::center_of(Int2 index) {
    const Vec2 center = (Vec2(index) + 0.5f) * settings_.cell_size;
    return {center.x, cell(index).height, center.y};
}

// The shift and the mask agree for negative indices as well: -1 lies in patch -1 at place 15. The
// reference stays valid while further patches are scanned, because each patch has its own
// allocation and the map only holds pointers. It ends when `forget` or `reset` drops the patch.
WalkGrid::Cell& WalkGrid::cell(Int2 index) {
    const Int2 patch = index >> patch_shift;
    if (!recent_patch_ || patch != recent_index_) {
        auto& known = patches_[key_of(patch)];
        if (!known) known = scan_patch(patch);
        recent_patch_ = known.get();
        recent_index_ = patch;
    }
    const Int2 within = index & (patch_cells - 1);
    return (*recent_patch_)[within.y * patch_cells + within.x];
}

std::unique_ptr<WalkGrid::Patch> WalkGrid::scan_patch(Int2 patch) const {
    const auto spot_of = [&](int x, int z) {
        const Vec2 spot = (Vec2(patch * patch_cells + Int2{x, z}) + 0.5f) * settings_.cell_size;
        return Vec3{spot.x, 0, spot.y};
    };
    // Widens the query to all solids that can affect a cell: sideways by the clearance and the
    // seam, and over the full height of the world.
    const Vec3 margin{settings_.clearance + seam_width, world_limit, settings_.clearance + seam_width};
    std::vector<Solid> solids;
    for (const Shape& shape : solids_({spot_of(-1, -1) - margin, spot_of(patch_cells, patch_cells) + margin})) {
        solids.push_back({shape, shape.bounds()});
    }
    auto cells = std::make_unique<Patch>();
    // Cells start out as not walkable, so a patch without solids is already complete. It is kept
    // like the others and not asked about again.
    if (solids.empty()) return cells;

    // Heights are taken one cell beyond the patch, because a cell next to a drop is not walkable.
    constexpr int side = patch_cells + 2;
    std::array<float, side * side> heights;
    const auto height_at = [&](int x, int z) -> float& { return heights[(z + 1) * side + x + 1]; };
    std::vector<float> scratch;
    for (int z = -1; z <= patch_cells; ++z) {
        for (int x = -1; x <= patch_cells; ++x) {
            height_at(x, z) = ground_height(spot_of(x, z), solids, settings_.step_height, scratch);
        }
    }
    for (int z = 0; z < patch_cells; ++z) {
        for (int x = 0; x < patch_cells; ++x) {
            const float height = height_at(x, z);
            // Leaves the cell not walkable, and keeps infinity from being subtracted from infinity
            // below. A neighbour without ground gives an infinite difference, so cells along the
            // brink are not level.
            if (std::isinf(height)) continue;
            const bool level = std::ranges::all_of(directions, [&](Int2 step) {
                return std::abs(height_at(x + step.x, z + step.y) - height) <= settings_.step_height;
            });
            (*cells)[z * patch_cells + x] = {height,
                                             level && has_room(spot_of(x, z) + axis::up * height, solids, settings_)};
        }
    }
    return cells;
}

// Numbers the patches row by row, so that the work can be spread over several calls. For an area
// of 3 by 2 patches and a `count` of 4, the call from 0 does numbers 0 to 3, and the call from 4
// does the last two and returns true.
bool WalkGrid::scan(const Bounds& area, int first, int count) {
    const Int2 corner = index_of(area.min) >> patch_shift;
    const Int2 size = (index_of(area.max) >> patch_shift) - corner + 1;
    const int end = std::min(first + count, size.x * size.y);
    for (int i = first; i < end; ++i) cell((corner + Int2{i % size.x, i / size.x}) * patch_cells);
    return end == size.x * size.y;
}

// The margin takes in patches beside the area, since their cells also depend on solids up to a
// clearance and a seam beyond the extra row of heights. Going through the stored patches, not the
// area's, keeps the cost of a vast area down.
void WalkGrid::forget(const Bounds& area) {
    const float margin = settings_.clearance + settings_.cell_size + seam_width;
    const Int2 first = index_of(area.min - margin) >> patch_shift, last = index_of(area.max + margin) >> patch_shift;
    const auto dropped = std::erase_if(patches_, [&](const auto& entry) {
        const Int2 patch = patch_of(entry.first);
        return glm::clamp(patch, first, last) == patch;
    });
    // If no patch was dropped, no earlier answer rested on the area and the revision can stay.
    // Otherwise the remembered patch may be gone, so its pointer must be cleared.
    if (dropped == 0) return;
    recent_patch_ = nullptr;
    ++revision_;
}

bool WalkGrid::is_walkable(Vec3 point) {
    return cell(index_of(point)).walkable;
}

std::optional<Vec3> WalkGrid::on_ground(Vec3 point) {
    const Cell& under = cell(index_of(point));
    if (!under.walkable) return std::nullopt;
    return Vec3{point.x, under.height, point.z};
}

// Visits each cell the line passes, one straight step at a time, and fails at the first that is
// not walkable, the two end cells included. Success therefore means that `on_ground(to)` has a
// value, which `slide` and `find_path` rely on.
bool WalkGrid::is_clear(Vec3 from, Vec3 to) {
    Int2 at = index_of(from);
    const Int2 end = index_of(to);
    const Int2 step = glm::sign(end - at);
    const Vec2 start = Vec2{from.x, from.z} / settings_.cell_size;
    const Vec2 span = Vec2{to.x - from.x, to.z - from.z} / settings_.cell_size;
    // The share of the line at which it leaves the present cell along one axis.
    const auto exit_share = [&](int i) {
        return at[i] == end[i] ? INFINITY : (static_cast<float>(at[i] + (step[i] > 0)) - start[i]) / span[i];
    };
    while (cell(at).walkable) {
        if (at == end) return true;
        // Crosses whichever border comes first. From (0.5, 0.5) to (2.5, 1.5), in cells, x is
        // crossed at 0.25 and z at 0.5, so the walk goes through (1, 0), (1, 1) and (2, 1). An
        // axis that has reached its end is not stepped again, so rounding cannot carry the walk
        // past the goal.
        const int i = at.y == end.y || exit_share(0) < exit_share(1) ? 0 : 1;
        at[i] += step[i];
    }
    return false;
}

Vec3 WalkGrid::slide(Vec3 from, Vec3 to) {
    Vec3 along_x{to.x, to.y, from.z}, along_z{from.x, to.y, to.z};
    // Puts the axis with the larger share of the move first, so that the longer slide is
    // preferred.
    if (std::abs(to.z - from.z) > std::abs(to.x - from.x)) std::swap(along_x, along_z);
    for (Vec3 end : {to, along_x, along_z}) {
        if (is_clear(from, end)) return *on_ground(end);
    }
    return from;
}

/// Height counts too, so that the top of something tall is not taken for the ground beside it.
template <class Accept>
std::optional<Int2> WalkGrid::nearest_cell(Vec3 point, float range, Accept accept) {
    const Int2 middle = index_of(point);
    std::optional<Int2> best;
    float best_distance = INFINITY;
    // Goes outwards in square rings and skips the middle cell, which callers deal with themselves.
    // Cells of a ring are more than `ring - 1` cells away, so the loop can stop once no later ring
    // could beat the best. The range limits the rings, not the distance: a corner cell may lie
    // farther off.
    for (int ring = 1; static_cast<float>(ring - 1) * settings_.cell_size < std::min(best_distance, range); ++ring) {
        for (int i = -ring; i < ring; ++i) {
            for (Int2 offset : {Int2{i, -ring}, Int2{ring, i}, Int2{-i, ring}, Int2{-ring, -i}}) {
                if (!cell(middle + offset).walkable) continue;
                const float away = distance(center_of(middle + offset), point);
                // `accept` comes last because it may flood the cells around, which is wasted on a
                // candidate that is no nearer.
                if (away >= best_distance || !accept(middle + offset)) continue;
                best_distance = away;
                best = middle + offset;
            }
        }
    }
    return best;
}

std::optional<Int2> WalkGrid::nearest_cell(Vec3 point) {
    if (is_walkable(point)) return index_of(point);
    return nearest_cell(point, nearest_range, [](Int2) { return true; });
}

// Floods outwards from the cell and gives up as soon as more than `pocket_cells` are found, so
// open ground costs little. Straight steps suffice, as `search` takes a slanted step only where
// both straight ones beside it are walkable.
bool WalkGrid::is_in_pocket(Int2 index) {
    std::vector<Int2> reached{index};
    for (size_t i = 0; i < reached.size() && reached.size() <= pocket_cells; ++i) {
        for (Int2 step : std::span(directions).first<4>()) {
            const Int2 next = reached[i] + step;
            if (cell(next).walkable && std::ranges::find(reached, next) == reached.end()) reached.push_back(next);
        }
    }
    return reached.size() <= pocket_cells;
}

std::optional<Vec3> WalkGrid::way_out_of_pocket(Vec3 point) {
    const auto start = nearest_cell(point);
    if (!start || !is_in_pocket(*start)) return std::nullopt;
    const auto open = nearest_cell(point, pocket_range, [&](Int2 index) { return !is_in_pocket(index); });
    return open ? std::optional(center_of(*open)) : std::nullopt;
}

std::optional<Vec3> WalkGrid::nearest_walkable(Vec3 point) {
    if (const auto ground = on_ground(point)) return ground;
    if (const auto index = nearest_cell(point)) return center_of(*index);
    return std::nullopt;
}

/// A* until the goal's cell, or any cell within `near_enough` of the goal. Failing that, the nearest cell reached.
Int2 WalkGrid::search(Int2 start, Vec3 goal, float near_enough) {
    struct Open {
        float estimate;
        Int2 index;
        // Ties are broken by place, so that the route does not depend on the heap's inner order.
        bool operator<(const Open& other) const {
            // The comparison is reversed because `std::priority_queue` puts its largest element on
            // top, and the lowest estimate has to come first.
            return std::tie(other.estimate, other.index.x, other.index.y) < std::tie(estimate, index.x, index.y);
        }
    };
    const Int2 goal_index = index_of(goal);
    // Taking off half a cell makes a cell's index stand for its centre, so the two can be compared
    // directly.
    const Vec2 goal_in_cells = Vec2{goal.x, goal.z} / settings_.cell_size - 0.5f;
    std::priority_queue<Open> open;
    const auto reach = [&](Int2 index, Cell& reached, float cost, size_t came_by) {
        reached = {reached.height, true, false, static_cast<std::uint8_t>(came_by), search_, cost};
        const Vec2 left = glm::abs(Vec2(goal_index - index));
        // The estimate is the cost over open ground, with slanted steps first: 3 cells by 1 left
        // costs 2 + 1.414. It never exceeds the true cost to the goal's cell, so a closed cell
        // needs no second visit.
        open.push({cost + std::max(left.x, left.y) + (diagonal - 1) * std::min(left.x, left.y), index});
    };

    // A new number makes the marks of earlier searches void without clearing them. Cells of a
    // fresh patch carry 0, which is not this search's number either.
    ++search_;
    reach(start, cell(start), 0, 0);
    Int2 best = start;
    float best_distance = INFINITY;
    for (int budget = max_search_cells; budget > 0 && !open.empty(); --budget) {
        const Int2 at = open.top().index;
        open.pop();
        Cell& here = cell(at);
        // A cell reached again at a lower cost is pushed a second time. The cheaper entry comes
        // out first, and the older one is dropped here.
        if (std::exchange(here.closed, true)) continue;

        const float away = distance(Vec2(at), goal_in_cells) * settings_.cell_size;
        if (at == goal_index || away <= near_enough) return at;
        if (away < best_distance) {
            best_distance = away;
            best = at;
        }
        for (size_t i = 0; i < directions.size(); ++i) {
            const Int2 step = directions[i];
            const bool slanted = step.x != 0 && step.y != 0;
            const float cost = here.cost + (slanted ? diagonal : 1);
            Cell& next = cell(at + step);
            if (!next.walkable || (next.search == search_ && (next.closed || next.cost <= cost))) continue;
            // Without this a route could cut across the corner of an obstacle.
            if (slanted && !(cell(at + Int2{step.x, 0}).walkable && cell(at + Int2{0, step.y}).walkable)) continue;
            reach(at + step, next, cost, i);
        }
    }
    return best;
}

// Only valid right after the search that returned `end`, whose `came_by` marks it follows
// backwards.
std::vector<Vec3> WalkGrid::trace_back(Int2 start, Int2 end) {
    std::vector<Vec3> points{center_of(end)};
    for (Int2 at = end; at != start;) {
        at -= directions[cell(at).came_by];
        points.push_back(center_of(at));
    }
    std::ranges::reverse(points);
    return points;
}

/// Drops every point that can be walked past in a straight line.
std::vector<Vec3> WalkGrid::straighten(Vec3 from, const std::vector<Vec3>& points) {
    std::vector<Vec3> corners;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The next point is out of sight, so the present one must be a corner, and looking goes on
        // from there. If `from` is off the walkable ground no line from it is clear, and the first
        // point, the centre of the start cell, is kept.
        if (is_clear(from, points[i + 1])) continue;
        from = points[i];
        corners.push_back(from);
    }
    corners.push_back(points.back());
    return corners;
}

Path WalkGrid::find_path(Vec3 from, Vec3 to) {
    if (is_clear(from, to)) return {{*on_ground(to)}, true};
    const auto start = nearest_cell(from);
    if (!start) return {};

    // Any side of an obstacle that covers the goal will do, and the search meets the near side first.
    float near_enough = 0;
    if (!is_walkable(to)) {
        if (const auto beside = nearest_walkable(to)) {
            const float least = length(flat(*beside - to));
            // Accepts a little more than the least possible distance, so that the search can end
            // on another side. With cells of 0.5 and `least` at 1 it is 1.25. From afar the second
            // term is smaller: for 3 it gives 3.16 instead of 3.25, as far as two cells sideways
            // along a straight edge.
            near_enough = std::min(least + settings_.cell_size / 2, std::hypot(least, settings_.cell_size * 2));
        }
    }
    const Int2 end = search(*start, to, near_enough);
    std::vector<Vec3> points = trace_back(*start, end);
    const bool reaches_goal = end == index_of(to);
    // The traced points are cell centres, so the exact goal is added behind them. `straighten`
    // drops the centre if it is not needed.
    if (reaches_goal) points.push_back(*on_ground(to));
    return {straighten(from, points), reaches_goal};
}

}  // namespace engine
