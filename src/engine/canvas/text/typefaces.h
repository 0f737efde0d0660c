/// The rounded house typeface and the faces behind it that cover the other scripts, opened when first needed.
#pragma once

#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine::typefaces {

/// Every face is open at this size; shapes and advances are scaled from it, unhinted.
inline constexpr int pixels_per_em = 256;
/// FreeType counts in 64ths of a pixel.
inline constexpr float units_per_em = pixels_per_em * 64;

struct Face {
    FT_FaceRec_* handle = nullptr;
    float extra_weight = 0;  ///< Ems by which its strokes are thickened, so that all scripts look equally bold.

    bool has(char32_t code) const;
};

/// The first face that has the character, or the house typeface when none does. Throws on a machine without fonts.
/// The family `font`, if one is named, is tried before all others.
const Face& for_character(char32_t code, const std::string& font = {});
const Face& of_handle(const FT_FaceRec_* handle);
FT_LibraryRec_* library();

}  // namespace engine::typefaces
