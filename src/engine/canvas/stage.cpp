/*
 * Holds the shared rosters of canvases, rectangles and layouts, ranks the canvases, and converts
 * between the screen and a canvas's plane. `from_screen()` and `to_screen()` go opposite ways, and
 * for world canvases both use the main camera and the placement that its rotation gives, so their
 * results agree. The matrix and bounds helpers serve objects that may be turned towards the eye.
 */
#include "engine/canvas/stage.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/render/camera.h"

namespace engine::stage {
namespace {

/// The sibling indices from the top of the scene down, which compare in the order of the tree.
std::vector<int> place_in_tree(Ref<Object> object) {
    std::vector<int> place;
    // Each ancestor goes in front. The third child of the first root gets {0, 2}, and its own
    // first child {0, 2, 0}, which sorts after it.
    for (; object; object = object->parent()) place.insert(place.begin(), object->sibling_index());
    return place;
}

}  // namespace

Roster<Canvas>& canvases() {
    // Built on first use, so it is ready even for callers that run during static initialisation.
    static Roster<Canvas> roster;
    return roster;
}

Roster<Rect>& rects() {
    static Roster<Rect> roster;
    return roster;
}

Roster<Layout>& layouts() {
    static Roster<Layout> roster;
    return roster;
}

std::vector<Canvas*> sorted_canvases() {
    const Ref<Camera> camera = Camera::main();
    using Rank = std::tuple<bool, int, int, float, std::vector<int>>;
    std::vector<std::pair<Rank, Canvas*>> ranked;
    canvases().each([&](Canvas& canvas) {
        // Compared from left to right: world canvases come before screen ones, then layer and
        // order decide.
        Rank rank{canvas.on_screen(), canvas.sorting_layer, canvas.sorting_order, 0, {}};
        if (canvas.on_screen()) {
            std::get<std::vector<int>>(rank) = place_in_tree(canvas.object());
        } else if (camera) {
            // Negated so that the farther canvas comes first.
            std::get<float>(rank) = -distance(canvas.object().position(), camera->object().position());
        }
        ranked.emplace_back(std::move(rank), &canvas);
    });
    // Stable, so equal ranks, such as world canvases without a camera, stay in roster order.
    std::ranges::stable_sort(ranked, {}, &std::pair<Rank, Canvas*>::first);

    std::vector<Canvas*> sorted;
    for (const auto& entry : ranked) sorted.push_back(entry.second);
    return sorted;
}

std::optional<Vec2> from_screen(const Canvas& canvas, Vec2 screen_point) {
    Ray ray{Vec3(screen_point, canvas.object().position().z), axis::forward};
    Mat4 placement = canvas.object().world_matrix();
    if (canvas.space() == Canvas::Space::world) {
        const Ref<Camera> camera = Camera::main();
        if (!camera) return {};
        ray = camera->screen_ray(screen_point);
        placement = canvas.placement(camera->object().rotation());
    }

    // Solves origin + t * direction = corner + x * right + y * up.
    const glm::mat3 axes{Vec3(placement[0]), Vec3(placement[1]), -ray.direction};
    // The ray runs parallel to the plane, or the canvas is scaled flat, so there is no single
    // crossing point.
    if (determinant(axes) == 0) return {};
    const Vec3 solved = inverse(axes) * (ray.origin - Vec3(placement[3]));
    // The third unknown is the distance along the ray; a negative one lies behind the camera.
    if (solved.z < 0 && canvas.space() == Canvas::Space::world) return {};
    return Vec2(solved);
}

Area to_screen(const Canvas& canvas, const Area& area) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return {};
    const Mat4 placement = canvas.placement(camera->object().rotation());
    const auto project = [&](Vec2 share) {
        return Vec2(camera->world_to_screen(placement * Vec4(area.at(share), 0, 1)));
    };
    Area result{project({0, 0}), project({0, 0})};
    for (const Vec2& point : {project({0, 1}), project({1, 1}), project({1, 0})}) {
        // Perspective and rotation can make any corner the outermost, so the box grows over all
        // four.
        result = {glm::min(result.min, point), glm::max(result.max, point)};
    }
    return result;
}

bool is_canvas(const Object& object) {
    const Ref<Canvas> canvas = object.get<Canvas>();
    return canvas && canvas->enabled();
}

Mat4 local_matrix(const Object& object) {
    return compose(object.local_position(), object.local_rotation(), object.local_scale());
}

Mat4 facing_matrix(const Object& object, Quat eye_rotation) {
    return compose(object.position(), eye_rotation, object.world_scale());
}

Bounds bounds_when_turned(const Object& object, const Area& area) {
    // The distance to the farthest possible corner, which holds at any rotation: an area from (-3,
    // -4) to (3, 4) at scale 1 reaches 5, so the box measures 10 each way.
    const float reach = length(glm::max(-area.min, area.max) * Vec2(object.world_scale()));
    return Bounds::around(object.position(), Vec3(2 * reach));
}

}  // namespace engine::stage
