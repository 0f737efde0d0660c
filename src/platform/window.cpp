/*
 * Opens an OpenGL ES window through SDL and turns SDL's events into calls on input::feed. The
 * constructor starts the video system and then opens the window; the destructor and a failed
 * constructor both end in close(). poll() empties the event queue through handle(), and wait()
 * sleeps before doing the same. measure() records the size in pixels and the scale from points to
 * pixels, which to_pixels() needs for placing the pointer, so it runs on opening and again
 * whenever the size or the display changes.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

#include "platform/device.h"
#include "platform/gl_context.h"
#include "platform/input.h"

namespace platform {
namespace {

// Both sizes are 9 to 16 and are counted in the window system's points, which may be larger than
// pixels.
constexpr glm::ivec2 preferred_size{540, 960};
constexpr glm::ivec2 smallest_size{180, 320};
constexpr float desktop_share = 0.92f;  ///< Leaves room for the title bar.
constexpr int longest_wait_ms = 500;    ///< A signal to end does not wake every video driver.

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// With no display SDL falls back on drivers that show nothing. They count only when the user asked for them.
bool shows_nothing() {
    // SDL gives null here until video has started, and a string_view cannot be made from null.
    // start_video() therefore asks only after the start has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint also reflects the environment variable SDL_VIDEODRIVER, so a run that sets it to
    // "dummy" is let through.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void start_video() {
    // The hints come before the start of video, because SDL reads some of them just once, while it
    // starts.
    SDL_SetHint(SDL_HINT_APP_NAME, "Skerry");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // The first finger arrives as the mouse.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // The programs catch the signals to end themselves.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || shows_nothing()) {
        throw std::runtime_error("there is no display to open a window on; start the game from a desktop");
    }
    SDL_InitSubSystem(SDL_INIT_HAPTIC);  // Most desktops have no motor.
}

/// The GL driver keeps a few blocks until the process ends, but is unloaded when the window closes. The leak check at
/// the end could then no longer tell that they are the driver's, so the sanitized build keeps the driver loaded.
void keep_gl_driver_loaded() {
#if defined(__SANITIZE_ADDRESS__)
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            if (std::string_view(library->dlpi_name).ends_with("_dri.so"))
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            // Zero goes on to the next library; any other value would end the walk.
            return 0;
        },
        &drivers);
    // RTLD_NOLOAD finds a library only if it is loaded already, and RTLD_NODELETE then keeps it in
    // memory after its last dlclose.
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

glm::ivec2 size_for_desktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return preferred_size;
    // The share of the preferred size that fits in each direction. A usable desktop of 1366 by 728
    // gives about 2.33 across and 0.70 down; the smaller one wins, and the window becomes 376 by
    // 669. The 1 in the minimum keeps a large desktop from enlarging it.
    const glm::vec2 room = glm::vec2(desktop.w, desktop.h) * desktop_share / glm::vec2(preferred_size);
    return glm::vec2(preferred_size) * std::min({1.0f, room.x, room.y});
}

void request_pixel_format() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Depth and stencil sizes are minimums, so the context may come with more bits.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// Keys without a case keep SDL's number. Backspace is one of them, so the test in feed_key()
// relies on input::Key::backspace having that same number.
input::Key key_of(SDL_Keycode code) {
    switch (code) {
        case SDLK_KP_ENTER: return input::Key::enter;
        case SDLK_LEFT: return input::Key::left;
        case SDLK_RIGHT: return input::Key::right;
        case SDLK_UP: return input::Key::up;
        case SDLK_DOWN: return input::Key::down;
        default: return input::Key{code};
    }
}

void feed_key(const SDL_KeyboardEvent& event) {
    const input::Key key = key_of(event.keysym.sym);
    // A held key sends repeats. They are dropped for all keys but backspace, which goes on
    // deleting while it is held.
    if (event.repeat && key != input::Key::backspace) return;
    input::feed::key_press(key);
}

}  // namespace

Window::Window(std::optional<glm::ivec2> size) {
    try {
        start_video();
        open(size ? *size : size_for_desktop());
    } catch (...) {
        // A constructor that throws gets no destructor call, so whatever was opened before the
        // failure has to be released here.
        close();
        throw;
    }
}

Window::~Window() {
    close();
}

void Window::open(glm::ivec2 size) {
    // SDL picks the pixel format while it creates the window, so the attributes must be set before
    // that.
    request_pixel_format();
    window_ = SDL_CreateWindow("Skerry", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_, smallest_size.x, smallest_size.y);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("this display does not offer OpenGL ES 3.0");
    // Creating the context has loaded the driver by now; earlier there would be nothing to find.
    keep_gl_driver_loaded();
    gl::set_window_context(true);

    constexpr int tear_when_late = -1;  // A late frame then does not cost a whole refresh.
    // Not every driver offers late swaps. Where the call is refused, plain waiting for the refresh
    // takes its place.
    if (SDL_GL_SetSwapInterval(tear_when_late) != 0) SDL_GL_SetSwapInterval(1);
    measure();
}

void Window::close() {
    // Also runs on a half-opened window, hence the null checks. The context goes before the window
    // it was made for.
    gl::set_window_context(false);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::measure() {
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    // A size of zero would make the scale zero or infinite, so the last good measurements stay in
    // force.
    if (std::min({points.x, points.y, pixels.x, pixels.y}) <= 0) return;
    // A window of 540 by 960 points drawn with 1080 by 1920 pixels gives a scale of 2 both ways.
    pixels_per_point_ = glm::vec2(pixels) / glm::vec2(points);
    device::facts().screen_size = pixels;

    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        device::facts().dpi = dpi;
    }
}

void Window::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::wait() {
    // Given null, SDL leaves the event in the queue, where poll() then finds it.
    SDL_WaitEventTimeout(nullptr, longest_wait_ms);
    poll();
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: close_requested_ = true; break;
        case SDL_WINDOWEVENT: handle_window_change(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            finger_down_ = true;
            input::feed::touch(to_pixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Without a held button this is mere hovering, which a finger cannot do.
            if (finger_down_) input::feed::touch(to_pixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            finger_down_ = false;
            input::feed::release();
            break;
        case SDL_MOUSEWHEEL:
            input::feed::wheel({to_pixels(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.x, event.wheel.y}});
            break;
        case SDL_KEYDOWN: feed_key(event.key); break;
        case SDL_TEXTINPUT: input::feed::text(event.text.text); break;
        default: break;
    }
}

// When a change leaves the window out of the foreground, a held finger is cancelled. Its flag is
// cleared in the same step, so losing focus and then being minimised sends one cancel, not two.
void Window::handle_window_change(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Another display may have a different density even when the window keeps its size in
        // points.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: measure(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        default: break;
    }
    // The button may be let go over another window, where we would never hear of it.
    if (!in_foreground() && std::exchange(finger_down_, false)) input::feed::cancel();
}

glm::vec2 Window::to_pixels(int x, int y) const {
    // The half moves to the middle of the point, and the y axis is turned to count from the
    // bottom. At a scale of 2 and a height of 1920, the point (0, 0) becomes (1, 1919).
    const glm::vec2 from_top = (glm::vec2(x, y) + 0.5f) * pixels_per_point_;
    return {from_top.x, static_cast<float>(device::screen_size().y) - from_top.y};
}

}  // namespace platform
