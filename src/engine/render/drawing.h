/// Draws the frame. This is the only part of the module that needs a graphics context, and it asks for one itself.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Texture;

struct DrawStats {
    int draw_calls = 0;
    int triangles = 0;
};

/// Draws every camera and then the screen canvases into the window's framebuffer. Changes nothing that play can see.
DrawStats draw_frame();
/// Waits until the last frame has really been drawn.
void finish_drawing();
/// Draws the frame and returns its pixels.
std::shared_ptr<Texture> capture_screen();
/// Draws the frame into a PNG file; throws if it cannot be written.
void save_screenshot(const std::string& file);

/// 0 draws no shadows; 1 adds them; 2, the default, also smooths edges: in every capture, and in
/// every frame that has the time.
int quality_level();
void set_quality_level(int level);

}  // namespace engine
