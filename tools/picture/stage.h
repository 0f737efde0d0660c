/// Sets one resource up to be drawn, with a camera, light and ground if it brings none.
#pragma once

#include "options.h"

#include <string>

namespace picture {

enum class Kind { folder, model, picture, object, panel, scene };

Kind kind_of(const std::string& path);
/// Replaces whatever was on the stage.
void put_on_stage(const std::string& path, const Options& options);
/// Replaces whatever was on the stage with a line of text that fills the screen.
void put_label_on_stage(const std::string& text);

}  // namespace picture
