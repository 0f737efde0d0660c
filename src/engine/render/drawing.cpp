/*
 * Draws a frame in a fixed order: cameras with a texture target as they come up, then the cameras
 * that share the screen, then the canvases. One `Drawing`, made at first use, owns the passes and
 * targets, and its device collects the frame's counts. The triangles of one frame help decide
 * whether the next is smoothed.
 */
#include "engine/render/drawing.h"

#include "engine/render/camera.h"
#include "engine/render/passes/screen_pass.h"
#include "engine/render/passes/world_pass.h"
#include "engine/render/texture.h"
#include "platform/gl_context.h"

#include <algorithm>
#include <thread>

namespace engine {
namespace {

constexpr int shadow_quality = 1, smooth_quality = 2;
constexpr int smooth_samples = 4;
constexpr Color empty_screen{0, 0, 0, 1};

int quality = smooth_quality;

/// Smoothing more than doubles a software renderer's work, so there it gives way to speed in a crowded view, on a
/// large screen and on a machine with few cores.
class SmoothingBudget {
public:
    bool allows() const {
        const Int2 size = screen_size();
        // Hardware renderers always pass. In software 600 by 1000 pixels fit the limit, but 720 by
        // 1280 make 921,600 and do not.
        return !software_ || (enough_cores_ && !empty_ && !crowded_ && size.x * size.y <= most_pixels);
    }
    void note(int triangles) {
        empty_ = triangles == 0;
        // The limit depends on the present state: 10,500 triangles make the view crowded, 9,000
        // keep it so, and 8,000 or fewer end it.
        crowded_ = triangles > (crowded_ ? calm_triangles : crowded_triangles);
    }

private:
    static constexpr int crowded_triangles = 10000, calm_triangles = 8000;  // Far apart, so that it does not flicker.
    static constexpr int most_pixels = 700'000;
    static constexpr unsigned least_cores = 6;

    const bool software_ = gl::is_software();
    const bool enough_cores_ = std::thread::hardware_concurrency() >= least_cores;
    bool empty_ = true, crowded_ = false;
};

/// All that lives in the graphics context.
class Drawing {
public:
    Drawing() { gl::release_compiler(); }

    /// A `still` picture is never in a hurry.
    DrawStats frame(bool still) {
        gl::TextureStore::delete_released();
        device_.draw_calls = device_.triangles = 0;
        screen_.gather();

        std::vector<Ref<Camera>> on_screen;
        LayerMask screen_mask = all_layers;
        for (const Ref<Camera>& camera : Camera::all()) {
            if (camera->screen) {
                // Such a camera draws nothing itself; if there are several, the last in order sets
                // the mask.
                screen_mask = camera->culling_mask;
            } else if (camera->target) {
                draw_to_texture(*camera);
            } else {
                if (camera->clears) on_screen.clear();  // It would wipe out their work.
                on_screen.push_back(camera);
            }
        }
        draw_to_screen(on_screen, quality >= smooth_quality && !on_screen.empty() && (still || budget_.allows()));
        // Noted before the canvases are drawn, so that their triangles do not count towards the
        // budget.
        budget_.note(device_.triangles);
        screen_.draw(device_, screen_mask);
        return {device_.draw_calls, device_.triangles};
    }

private:
    void draw_to_texture(const Camera& camera) {
        texture_target_.bind(camera.target->size());
        device_.clear(camera.background);
        draw_world(camera, true);
        gl::TextureStore::copy_from_target(*camera.target);
    }

    void draw_to_screen(const std::vector<Ref<Camera>>& cameras, bool smooth) {
        if (smooth)
            smooth_target_.bind(screen_size(), smooth_samples);
        else
            gl::bind_window(screen_size());
        if (!smooth) smooth_target_.release();
        // Only the first camera's background is used, made opaque.
        device_.clear(cameras.empty() ? empty_screen : cameras[0]->background.with_alpha(1));
        for (const Ref<Camera>& camera : cameras) {
            // Without this, the depth left by earlier cameras would hide parts of the later ones.
            if (camera != cameras[0]) device_.clear_depth();
            draw_world(*camera, false);
        }
        if (smooth) smooth_target_.resolve_to_window();
    }

    void draw_world(const Camera& camera, bool top_row_first) {
        const View view = camera.view();
        device_.world_to_clip = view.world_to_clip();
        // Negating y in clip space turns the picture upside down, which puts its top row first.
        if (top_row_first) device_.world_to_clip = compose(Vec3(0), no_rotation, {1, -1, 1}) * device_.world_to_clip;
        world_.draw(device_, view, camera.culling_mask, quality >= shadow_quality, screen_);
    }

    gl::Device device_;
    SmoothingBudget budget_;
    gl::Target smooth_target_, texture_target_;
    WorldPass world_;
    ScreenPass screen_;
};

Drawing& drawing() {
    // The context must exist before the first call builds the instance, because its members query
    // the graphics library as they are constructed.
    platform::gl::require_context();
    static Drawing instance;
    return instance;
}

}  // namespace

DrawStats draw_frame() {
    return drawing().frame(false);
}

void finish_drawing() {
    // Asks rather than requires, so that calling this without a context does nothing.
    if (platform::gl::has_context()) gl::finish();
}

std::shared_ptr<Texture> capture_screen() {
    drawing().frame(true);
    auto picture = std::make_shared<Texture>(screen_size());
    gl::read_pixels(*picture);
    return picture;
}

void save_screenshot(const std::string& file) {
    capture_screen()->save_png(file);
}

int quality_level() {
    return quality;
}

void set_quality_level(int level) {
    // Negative levels become 0; levels above 2 are kept and act like 2.
    quality = std::max(level, 0);
}

}  // namespace engine
