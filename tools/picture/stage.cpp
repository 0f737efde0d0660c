/*
 * Sets up one subject, or one label, in the engine so that the caller can capture the screen.
 * Staging clears the engine, classifies the path, builds it without the components that would run
 * game rules, lets time pass and then adds whatever is needed to see it. Flat subjects get just a
 * camera with a background colour; the others are reduced to a cloud of points, from which both
 * the surroundings and the camera position are worked out. The engine's scene is shared state, so
 * each staging replaces the one before, and the screen size must be set beforehand.
 */
#include "stage.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/control.h"
#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sea.h"
#include "engine/render/sun.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/ui/text/Localization.h"

#include <fmt/format.h>

#include <algorithm>

namespace picture {
namespace {

using namespace engine;

constexpr float field_of_view = 30;
constexpr float filled_share = 0.88f;  // Of the picture, by a subject that is framed automatically.
constexpr float sea_depth = 0.9f;      // Below the ground.
constexpr float panel_settling_seconds = 2;
const Color grass = Color::hex("#7CCB4E");

Ref<Object> make(const std::string& lua) {
    return instantiate(Template(assets::evaluate(lua), "the stage"));
}

bool is_world_canvas(const Value& item) {
    return item.type() == "Canvas" && item["space"].is_text() && item["space"].text() == "world";
}

/// Game rules would need the whole game round them. Graphics, controls and translations only show things, whoever
/// defines them.
bool only_shows(const Component& component, const Options& options) {
    // Relies on the type names of GCC and Clang, where a class in namespace engine starts with N,
    // the length 6 and "engine", as in N6engine6CanvasE. Another naming scheme would make engine
    // components fail this test.
    return std::string_view(typeid(component).name()).starts_with("N6engine") ||
           dynamic_cast<const Graphic*>(&component) || dynamic_cast<const Control*>(&component) ||
           dynamic_cast<const game::Localized*>(&component) ||
           std::ranges::count(options.keep, component.class_name()) > 0;
}

void switch_named(Object& object, const std::string& name, bool active) {
    // The search is repeated from every object down the tree, so a path may start at any depth and
    // all branches with a match are switched.
    if (const Ref<Object> found = object.find(name)) found->set_active(active);
    for (const Ref<Object>& child : object.children()) switch_named(*child, name, active);
}

Ref<Object> build_without_rules(const std::string& path, Kind kind, const Options& options) {
    // Built dormant, so that unwanted components are destroyed before the holder is activated at
    // the end. Activating earlier would give game rules a chance to start.
    const Ref<Object> holder = instantiate_dormant(assets::description(path), assets::source_name(path));
    for (const Ref<Component>& component : holder->get_all_in_children<Component>(Search::all)) {
        // A class with "Tree" in its name goes even if it belongs to the engine or is listed under
        // --keep.
        const bool thinks = component->class_name().find("Tree") != std::string::npos;
        if (thinks || !only_shows(*component, options)) component->destroy_now();
    }
    if (kind != Kind::scene) holder->child(0)->set_active(true);
    for (const std::string& name : options.show) switch_named(*holder, name, true);
    // Hiding comes after showing, so an object named in both lists ends up hidden.
    for (const std::string& name : options.hide) switch_named(*holder, name, false);
    // A panel that brings no canvas of its own is hung under a new screen, and its holder is
    // stretched over it so that the panel's layout has the full area to refer to.
    if (kind == Kind::panel && !holder->child(0)->get<Canvas>())
        holder->set_parent(make(R"(return object "Screen" { Canvas {}, Scaler {} })"), Keep::local);
    if (kind == Kind::panel && holder->parent()) holder->add<Rect>()->stretch();
    holder->set_active(true);
    return holder;
}

Ref<Object> build(const std::string& path, Kind kind, const Options& options) {
    if (kind == Kind::picture) {
        const Vec2 size(assets::load<Texture>(path)->size());
        // Scales by the tighter side to keep the proportions. A 100 by 200 picture on an 800
        // square has room for 7.04 and 3.52, so it is shown at 352 by 704; small pictures are
        // enlarged in the same way.
        const Vec2 room = Vec2(screen_size()) * filled_share / size;
        const Vec2 shown = size * std::min(room.x, room.y);
        return make(fmt::format(R"(return object "Screen" {{ Canvas {{}},
            object "Picture" {{ Rect {{ size = {{{}, {}}} }}, Image {{ picture = "{}" }} }} }})",
                                shown.x, shown.y, path));
    }
    if (kind != Kind::model) return build_without_rules(path, kind, options);
    const Ref<Object> model = Object::create("Model");
    model->add<MeshRenderer>()->set_mesh(assets::load<Mesh>(path));
    return model;
}

void let_time_pass(Object& subject, Kind kind, const Options& options) {
    // Runs at least two steps, even when no time was asked for.
    for (int i = 0; i < std::max(2, round_to_int(options.time * steps_per_second)); ++i) step();
    // A panel starts out folded away, so it is shown at the end of its opening clip unless asked otherwise.
    const bool opens = kind == Kind::panel && options.state.empty();
    const std::string state = opens ? "Show" : options.state;
    // Sampling follows the steps, so that they cannot move the animators on from the chosen
    // moment. Animators without the state are left alone, and layout comes last because a clip may
    // have changed what it depends on.
    for (const Ref<Animator>& animator : subject.get_all_in_children<Animator>())
        if (animator->has_state(state)) animator->sample(state, opens ? panel_settling_seconds : options.time);
    lay_out_canvases();
}

std::vector<Vec3> outline_of(const Object& subject) {
    std::vector<Vec3> points;
    for (const Ref<Renderer>& renderer : subject.get_all_in_children<Renderer>()) {
        // Skips what is switched off and what is drawn straight onto the screen, which has no
        // place in the world to frame.
        if (!renderer->is_running() || renderer->on_screen()) continue;
        if (const MeshRenderer* model = renderer->as_mesh_renderer()) {
            if (!model->mesh()) continue;
            // Real vertices give a closer fit than a box, above all for a model that is turned.
            for (const Vec3& point : model->mesh()->positions) points.push_back(model->object().to_world(point));
            continue;
        }
        // The three bits of corner choose the minimum or maximum on each axis: corner 5, binary
        // 101, is maximum x, minimum y and maximum z.
        const Bounds bounds = renderer->world_bounds();
        for (int corner = 0; corner < 8; ++corner)
            points.push_back(glm::mix(bounds.min, bounds.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2)));
    }
    // A subject with nothing to measure gets a patch 2 units wide, so that the minimum and the
    // framing below still have points to work on.
    if (points.empty()) points = {Vec3(-1, 0, -1), Vec3(1, 0, 1)};
    return points;
}

/// Moves the camera, without turning it, until the points just fill the picture.
void frame(Camera& camera, const std::vector<Vec3>& points, float zoom) {
    Object& eye = camera.object();
    const Quat to_eye = glm::conjugate(eye.rotation());
    // Half the width and height seen at a depth of 1, reduced to the share to be filled. A zoom
    // above 1 widens this allowance, which brings the camera closer.
    const Vec2 spread = Vec2(to_eye * (camera.viewport_to_world({1, 1, 1}) - eye.position())) * filled_share * zoom;
    Vec2 low(1e9f), high(-1e9f);
    float nearest = 1e9f;
    for (const Vec3& point : points) {
        const Vec3 local = to_eye * point;
        // Slides each point along the edges of the view to depth 0, so the extremes hold for near
        // and far points alike. With a spread of 0.5 and points at x -1 and 1, depth 0, low is -1
        // and high is 1; the camera then belongs at x 0 and depth -2, where half the width is 0.5
        // times 2.
        low = glm::min(low, Vec2(local) + spread * local.z);
        high = glm::max(high, Vec2(local) - spread * local.z);
        nearest = std::min(nearest, local.z);
    }
    const Vec2 depths = (low - high) / (2.0f * spread);
    // The axis that needs more distance wins, and every point stays at least 0.2 in front of the
    // camera.
    const float depth = std::min({depths.x, depths.y, nearest - 0.2f});
    eye.set_position(eye.rotation() * Vec3((low + high) / 2.0f, depth));
    // Follows the distance, so small and huge subjects both fit. The near plane is a quarter of
    // the way to the nearest point, at least 0.05, and the far plane 100 times as far as that
    // point.
    camera.lens.near = (nearest - depth) / 4;
    camera.lens.far = camera.lens.near * 400;
}

void add_camera(const std::vector<Vec3>& points, const Options& options) {
    const Ref<Object> eye = Object::create("Camera");
    eye->set_euler({options.pitch, options.yaw, 0});
    const Ref<Camera> camera = eye->add<Camera>();
    camera->order = 100;
    camera->lens.field_of_view = options.at.empty() ? field_of_view : Lens().field_of_view;
    if (options.at.empty()) return frame(*camera, points, options.zoom);
    // Steps back from the target against the view direction: the default distance of 36 becomes 18
    // at a zoom of 2. The angles must already be set.
    eye->set_position(Vec3(options.at[0], options.at[1], options.at[2]) -
                      eye->forward() * options.distance / options.zoom);
}

void add_lawn(float height) {
    const Ref<Object> lawn = Object::create("Lawn");
    // Slightly below the ground, so that flat parts lying exactly on it do not flicker against the
    // grass.
    lawn->set_position({0, height - 0.01f, 0});
    lawn->set_euler({90, 0, 0});
    lawn->set_local_scale(400);
    const Ref<MeshRenderer> renderer = lawn->add<MeshRenderer>();
    renderer->set_mesh(quad_mesh());
    renderer->own_material().color = grass;
}

/// What reaches deep below its origin is land or a boat, and gets the sea; all else stands on grass.
void add_surroundings(const Object& subject, Kind kind, const std::vector<Vec3>& points, const Options& options) {
    const float lowest = std::ranges::min(points, {}, &Vec3::y).y;
    // An object sits in a holder, so its own origin is that of the first child.
    const float origin = kind == Kind::object ? subject.child(0)->position().y : 0;
    const bool afloat = options.sea || lowest < origin - sea_depth;
    // A subject reaching down to -1.2 from origin 0 is afloat and keeps its ground at 0, with the
    // sea at -0.9. One reaching only -0.5 gets its lawn at -0.5, so that it is not buried.
    const float ground = options.ground.value_or(afloat ? origin : std::min(origin, lowest));
    if (!find_first<Sun>()) Object::create("Sun")->add<Sun>()->ground_level = ground;
    // A subject with its own sea needs neither a second one nor a lawn.
    if (Sea::current()) return;
    if (!afloat) return add_lawn(ground);
    const Ref<Object> sea = Object::create("Sea");
    sea->set_position({0, ground - sea_depth, 0});
    sea->add<Sea>();
}

}  // namespace

Kind kind_of(const std::string& path) {
    const auto file = assets::file(path);
    if (file && (file->extension() == ".svg" || file->extension() == ".png")) return Kind::picture;
    // Tested before the description is read, since a plain folder has none. A path that exists is
    // judged by its content, even if entries lie below it.
    if (!assets::exists(path) && !assets::list(path).empty()) return Kind::folder;

    const Value description = assets::description(path);
    if (description.is_text()) return Kind::picture;
    if (description.type() == "object") {
        const auto items = description.items();
        const bool flat = std::ranges::any_of(
            items, [](const Value& item) { return item.type() == "Rect" || item.type() == "Canvas"; });
        // A canvas that stands in the world makes the thing an object to be framed by a camera,
        // even with a Rect beside it.
        return flat && std::ranges::none_of(items, is_world_canvas) ? Kind::panel : Kind::object;
    }
    if (!description["shape"].is_nil()) return Kind::model;
    return description.items().empty() ? Kind::folder : Kind::scene;
}

void put_on_stage(const std::string& path, const Options& options) {
    shut_down();
    const Kind kind = kind_of(path);
    const Ref<Object> subject = build(path, kind, options);
    let_time_pass(*subject, kind, options);
    if (kind == Kind::panel || kind == Kind::picture) {
        Object::create("Camera")->add<Camera>()->background = Color::hex("#5FA8B8");
        return;
    }
    const std::vector<Vec3> points = outline_of(*subject);
    add_surroundings(*subject, kind, points, options);
    // The subject's own camera is kept unless --at or --zoom asks for another view; --yaw and
    // --pitch act only through a camera added here.
    if (!Camera::main() || !options.at.empty() || options.zoom != 1) add_camera(points, options);
}

void put_label_on_stage(const std::string& text) {
    shut_down();
    Object::create("Camera")->add<Camera>()->background = Color::hex("#FFF4DC");
    // Doubled braces are literal ones for fmt. The long brackets of Lua take the text as it is, so
    // quotes and backslashes need no escaping.
    make(fmt::format(R"(return object "Screen" {{ Canvas {{}}, object "Label" {{
        Rect {{ anchor_min = 0, anchor_max = 1, size = 0 }},
        Text {{ text = [[{}]], font_size = 16, color = "#4A3424" }} }} }})",
                     text));
    step();
}

}  // namespace picture
