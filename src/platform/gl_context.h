/// The process's one OpenGL ES 3.0 context: the window's, or else one that needs no display.
///
/// Either way framebuffer 0 has the size of `device::screen_size()`, with 8-bit colour, 24-bit depth and 8-bit
/// stencil, and no multisampling. Call GL through <GLES3/gl3.h>. The context lasts until the window closes or the
/// process ends.
#pragma once

namespace platform::gl {

/// Makes sure that a context is current and that its framebuffer fits the screen. Cheap; call it before each frame.
/// Throws when the machine cannot provide one.
void require_context();

/// Whether a context exists. Destructors of GL objects ask this first.
bool has_context();

/// The window announces its context, which then takes the place of the headless one.
void set_window_context(bool present);

}  // namespace platform::gl
