/// The game's window: it owns the GL context, feeds the mouse, touches and keys to `input`, and keeps the device's
/// screen size current.
#pragma once

#include <glm/vec2.hpp>

#include <optional>

struct SDL_Window;
union SDL_Event;

namespace platform {

class Window {
public:
    /// With no size, a portrait one that fits the desktop. Throws a message fit for the player when it cannot open.
    explicit Window(std::optional<glm::ivec2> size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles the events that have come.
    void poll();
    /// The same, but sleeps until there is one.
    void wait();

    /// The player closed it, or the system asked the process to end.
    bool close_requested() const { return close_requested_; }
    /// Neither minimised nor without focus.
    bool in_foreground() const { return focused_ && !minimised_; }

    /// Shows what has been drawn.
    void present();

private:
    void open(glm::ivec2 size);
    void close();
    void measure();
    void handle(const SDL_Event& event);
    void handle_window_change(int change);
    glm::vec2 to_pixels(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    glm::vec2 pixels_per_point_{1, 1};
    bool finger_down_ = false;
    bool focused_ = true;  ///< Until told otherwise: a desktop with no window manager never grants focus.
    bool minimised_ = false;
    bool close_requested_ = false;
};

}  // namespace platform
