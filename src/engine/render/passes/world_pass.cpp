/*
 * Makes one camera's picture in two stages. First it walks the running renderers once, sorting
 * what is in sight into an opaque and a blended list while meshes also feed the shadow mask and
 * the sea's coast. Only then does it draw, since the ground needs the whole mask and the sea the
 * whole coast. The lists hold bare pointers to renderers and baked sections, so neither may go
 * away before the drawing ends.
 */
#include "engine/render/passes/world_pass.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/screen_pass.h"
#include "engine/render/sea.h"
#include "engine/render/sun.h"
#include "engine/scene/roster.h"

#include <algorithm>

namespace engine {
namespace {

// The margin keeps a mesh at the edge of the view from being dropped and baked again as the camera
// sways.
constexpr float keeping_distance = 6;  // World units out of sight at which a mesh's baked form is given up.
constexpr float shadow_blur = 0.3f;    // World units.

Bounds widened(const Bounds& bounds, float by) {
    return {bounds.min - Vec3(by, 0, by), bounds.max + Vec3(by, 0, by)};
}

}  // namespace

void WorldPass::draw(gl::Device& device, const View& view, LayerMask mask, bool shadows, const ScreenPass& screen) {
    const auto shown = [mask](const Component& component) { return mask >> component.object().layer() & 1; };
    view_ = view;
    forward_ = view.forward();
    frustum_ = Frustum(view.world_to_clip());
    lighting_ = Sun::lighting();
    shadows_on_ = shadows;
    // This must come before the walk, because look_at_mesh asks for boxes that depend on this
    // light's slant.
    if (shadows) shadows_.begin(view, lighting_);
    // Without this, a sea that is gone or masked out would leave its level from the last draw.
    sea_level_.reset();
    if (const Ref<Sea> sea = Sea::current(); sea && shown(*sea)) {
        sea_.begin(view, *sea);
        sea_level_ = sea->level();
    }

    opaque_.clear();
    blended_.clear();
    Renderer::running().each([&](Renderer& renderer) {
        if (!shown(renderer)) return;
        if (MeshRenderer* mesh = renderer.as_mesh_renderer())
            look_at_mesh(*mesh, screen);
        else
            look_at(renderer, screen);
    });

    if (shadows) device.shadows = shadows_.finish();
    draw_opaque(device);
    if (sea_level_) sea_.draw(device);
    draw_blended(device);
}

void WorldPass::look_at(Renderer& renderer, const ScreenPass& screen) {
    if (renderer.on_screen()) return;
    const Bounds bounds = renderer.world_bounds();
    if (frustum_.overlap(bounds) == Frustum::Overlap::none || screen.holds(renderer.object())) return;
    // A renderer that paints itself has no section to take a queue from, so it sorts as if it had
    // a default material.
    static const int usual_queue = Material().queue;
    // Depth is negated to put the far first: 20 units away sorts as -20, before -5. It decides
    // only between equal layers, orders and queues.
    blended_.push_back({{renderer.sorting_layer, renderer.sorting_order, usual_queue, -depth_of(bounds)}, &renderer});
}

void WorldPass::look_at_mesh(MeshRenderer& renderer, const ScreenPass& screen) {
    const auto seen = [this](const Bounds& bounds) { return frustum_.overlap(bounds) != Frustum::Overlap::none; };
    const Bounds bounds = renderer.world_bounds();
    const Bounds with_shadow = shadows_on_ ? shadows_.with_shadow(bounds) : bounds;
    // Between this limit and the edge of sight a mesh keeps its baked form, even when nothing uses
    // it.
    if (!seen(widened(with_shadow, keeping_distance))) return renderer.drop_baked();

    const Frustum::Overlap overlap = frustum_.overlap(bounds);
    const bool in_sight = overlap != Frustum::Overlap::none;
    // A mesh out of sight can still throw a shadow into view, and the blur spreads that shadow a
    // little further.
    const bool shades = shadows_on_ && (in_sight || seen(widened(with_shadow, shadow_blur)));
    // The uneven comparisons match Waterline::cut, where a corner at the level counts as below: a
    // mesh that only touches the level from beneath has no waterline.
    const bool wades = sea_level_ && bounds.min.y <= *sea_level_ && bounds.max.y > *sea_level_ &&
                       seen(widened(bounds, Waterline::reach));
    if (!(in_sight || shades || wades) || screen.holds(renderer.object())) return;

    BakedMesh& baked = renderer.baked(lighting_);
    if (shades) shadows_.add(baked);
    if (wades) sea_.add(baked.waterline(*sea_level_));
    if (!in_sight) return;
    const float depth = depth_of(bounds);
    // One mesh can put sections in both lists. All its sections share the depth of the whole box.
    for (const BakedMesh::Section& section : baked.sections()) {
        // Opaque things go from near to far, so that what they hide is never coloured.
        const bool blended = section.blended();
        (blended ? blended_ : opaque_)
            .push_back(
                {{renderer.sorting_layer, renderer.sorting_order, section.material.queue, blended ? -depth : depth},
                 &renderer,
                 &section,
                 overlap == Frustum::Overlap::part});
    }
}

// The reference lasts only until the next call, which may add a group and move the others. With
// shadows off, standing and ground faces of one texture share a group.
std::vector<gl::Vertex>& WorldPass::group_for(const Texture* texture, bool shadowed) {
    const gl::Style style{.texture = texture, .repeats = true, .shadowed = shadowed};
    const auto found = std::ranges::find(groups_, style, &Group::style);
    return found != groups_.end() ? found->vertices : groups_.emplace_back(Group{style}).vertices;
}

void WorldPass::draw_opaque(gl::Device& device) {
    std::ranges::stable_sort(opaque_, {}, &Sighting::order);
    const FaceCuller culler(view_);
    for (const Sighting& sighting : opaque_) {
        const auto& [material, standing, ground] = *sighting.section;
        const Texture* texture = material.texture.get();
        culler.append_visible(standing, material.two_sided, sighting.at_edge, group_for(texture, false));
        culler.append_visible(ground, material.two_sided, sighting.at_edge, group_for(texture, shadows_on_));
    }

    // The ground is the dearer to colour, so it comes after what stands on it.
    std::erase_if(groups_, [](const Group& group) { return group.vertices.empty(); });
    // False sorts before true, and the stable sort keeps the groups otherwise in the order they
    // were first needed.
    std::ranges::stable_sort(groups_, {}, [](const Group& group) { return group.style.shadowed; });
    for (Group& group : groups_) {
        device.draw(group.style, group.vertices);
        // The emptied group stays for the next draw to refill, and is erased there if nothing
        // does.
        group.vertices.clear();
    }
}

// Mesh sections and self-painting renderers go through one painter in one sorted sequence, so they
// can overlap each other correctly.
void WorldPass::draw_blended(gl::Device& device) {
    std::ranges::stable_sort(blended_, {}, &Sighting::order);
    painter_.begin(view_, lighting_);
    for (const Sighting& sighting : blended_) {
        if (sighting.section)
            painter_.section(*sighting.section);
        else
            painter_.paint(*sighting.renderer, {});
    }
    painter_.flush(device);
}

}  // namespace engine
