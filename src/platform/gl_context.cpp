/*
 * Provides the context that drawing needs: the window's, known here only as a flag, or a headless
 * one built through EGL on first demand. While the flag is set, require_context() does nothing;
 * otherwise it fits the headless context's off-screen surface to the screen size. An EGL failure
 * on that path ends in an exception.
 */
#include "platform/gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <stdexcept>

#include "platform/device.h"

namespace platform::gl {
namespace {

// The caller's condition runs before this is entered, and its && stops at the first failure, so
// eglGetError() reports on the call that failed.
void check(bool succeeded, const char* step) {
    if (succeeded) return;
    throw std::runtime_error(fmt::format("cannot draw without a display: {} failed (0x{:x})", step, eglGetError()));
}

/// A context that draws into memory.
class Headless {
public:
    Headless() {
        display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        check(display_ != EGL_NO_DISPLAY && eglInitialize(display_, nullptr, nullptr), "starting EGL");
        check(eglBindAPI(EGL_OPENGL_ES_API), "choosing OpenGL ES");
        choose_config();
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, version);
        check(context_ != EGL_NO_CONTEXT, "creating a context");
    }

    void fit(glm::ivec2 size) {
        if (size == size_) return;
        const EGLint extent[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
        const EGLSurface surface = eglCreatePbufferSurface(display_, config_, extent);
        // The context moves to the new surface before the old one is destroyed. The size is
        // recorded last, so after a throw the same size is tried again.
        check(surface != EGL_NO_SURFACE && eglMakeCurrent(display_, surface, surface, context_), "creating a surface");
        if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
        surface_ = surface;
        size_ = size;
    }

private:
    void choose_config() {
        // clang-format off
        const EGLint wanted[] = {
            EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
            EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
            EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8, EGL_NONE};
        // clang-format on
        EGLint count = 0;
        // eglChooseConfig also succeeds when nothing matches, with a count of 0.
        check(eglChooseConfig(display_, wanted, &config_, 1, &count) && count > 0, "choosing a pixel format");
    }

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLConfig config_ = nullptr;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
    glm::ivec2 size_{0, 0};
};

bool window_context = false;
Headless* headless = nullptr;  // Never destroyed: static objects may hold GL objects while the process ends.

}  // namespace

void require_context() {
    if (window_context) return;
    // If the constructor throws, the pointer stays null and the next call tries again.
    if (!headless) headless = new Headless;
    headless->fit(device::screen_size());
}

bool has_context() {
    return window_context || headless;
}

void set_window_context(bool present) {
    window_context = present;
}

}  // namespace platform::gl
