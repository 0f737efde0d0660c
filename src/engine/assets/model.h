/// Bakes the shape descriptions of content/kit/model.lua into flat-shaded, vertex-coloured meshes. See docs/models.md.
#pragma once

#include <memory>
#include <string_view>

namespace engine {

struct Mesh;
class Value;

/// Throws a `ContentError` for a bad description.
Mesh bake_model(const Value& description);

/// Bakes the model at a resource path afresh; an error names its file. `assets::load<Mesh>` shares the result.
std::shared_ptr<Mesh> load_model(std::string_view path);

}  // namespace engine
