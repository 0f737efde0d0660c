/// What the parts of the canvas module share: who is running, and how a canvas maps to the screen.
#pragma once

#include "engine/canvas/area.h"
#include "engine/scene/roster.h"

#include <optional>

namespace engine {

class Canvas;
class Layout;
class Object;
class Rect;

namespace stage {

Roster<Canvas>& canvases();
Roster<Rect>& rects();
Roster<Layout>& layouts();

/// The running canvases from back to front: those in the world, then those on the screen.
std::vector<Canvas*> sorted_canvases();

/// The point of a canvas, in its own units, under a screen point. Nothing when the main camera does not see its plane.
std::optional<Vec2> from_screen(const Canvas& canvas, Vec2 screen_point);
Area to_screen(const Canvas& canvas, const Area& area);

/// Whether an object begins a canvas of its own, and so is left out of the one above it.
bool is_canvas(const Object& object);
/// From an object's space to its parent's.
Mat4 local_matrix(const Object& object);
/// From an object's space to the world, with its rotation replaced by the camera's.
Mat4 facing_matrix(const Object& object, Quat eye_rotation);
/// A box that holds an area of an object's plane however the object is turned.
Bounds bounds_when_turned(const Object& object, const Area& area);

}  // namespace stage
}  // namespace engine
