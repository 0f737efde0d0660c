/*
 * Finds an installed face through fontconfig, opens it with FreeType and keeps it open as long as
 * the collection lives. A character is looked up once: the families are tried in their order, then
 * whatever fontconfig offers for that character, and the answer is remembered. The faces sit in
 * one deque, and the maps by character, name and file only point into it. The free functions share
 * one collection, built at the first call; its maps have no lock, so calls must not overlap
 * between threads.
 */
#include "engine/canvas/text/typefaces.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace engine::typefaces {
namespace {

struct Family {
    // Not owned: `of_family` points it into the caller's string, so a Family must not be kept
    // beyond the call.
    const char* name;
    float extra_weight;
};

// Searched in this order; `by_family_` runs parallel to it.
constexpr Family families[] = {
    {"Quicksand", 0.036f},      {"Noto Sans", 0.008f},        {"Noto Sans Arabic", 0.008f},
    {"Noto Sans Thai", 0.008f}, {"Noto Sans CJK SC", 0.008f},
};

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

class Collection {
public:
    Collection() {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType failed to start");
    }
    // Closes the faces that are still open as well, so Face needs no destructor.
    ~Collection() { FT_Done_FreeType(library_); }

    FT_Library library() const { return library_; }

    const Face& for_character(char32_t code) {
        const Face*& face = by_character_[code];
        if (!face) face = &search(code);
        return *face;
    }

    /// The installed face that is closest to a family; null on a machine without fonts.
    const Face* of_family(const std::string& name) {
        // A null result is kept too, so a family that cannot be opened is asked for only once.
        const auto [entry, is_new] = by_name_.try_emplace(name);
        if (is_new) {
            const Family* known = std::ranges::find(families, name, &Family::name);
            entry->second = open(known != std::end(families) ? *known : Family{name.c_str(), 0}, 0);
        }
        return entry->second;
    }

    const Face& of_handle(const FT_FaceRec_* handle) const {
        for (const Face& face : faces_) {
            if (face.handle == handle) return face;
        }
        throw std::logic_error("unknown typeface");
    }

private:
    const Face& search(char32_t code) {
        for (const Family& family : families) {
            const Face*& face = by_family_[&family - families];
            if (!face) face = open(family, 0);
            if (face && face->has(code)) return *face;
        }
        // Fontconfig treats the character as a wish and may return a face without it, hence the
        // second check.
        const Face* any = open({"sans-serif", 0}, code);
        if (any && any->has(code)) return *any;
        if (faces_.empty()) throw std::runtime_error("no font is installed");
        return faces_.front();
    }

    /// The installed bold face that is closest to a family and, if one is given, has the character.
    const Face* open(const Family& family, char32_t code) {
        const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.name, FC_WEIGHT, FcTypeInteger,
                                            FC_WEIGHT_BOLD, FC_OUTLINE, FcTypeBool, FcTrue, nullptr),
                             FcPatternDestroy);
        if (code != 0) {
            FcCharSet* characters = FcCharSetCreate();
            FcCharSetAddChar(characters, code);
            // The pattern takes its own reference, so the set can be released right after.
            FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters);
            FcCharSetDestroy(characters);
        }
        // FcFontMatch expects both substitutions to have been made.
        FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());

        FcResult result;
        const Pattern found(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
        FcChar8* file = nullptr;
        int index = 0;
        if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
        FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
        return open_file(reinterpret_cast<const char*>(file), index, family);
    }

    const Face* open_file(const std::string& file, int index, const Family& family) {
        // The index is part of the key because one collection file can hold several faces, such as
        // a.ttc#0 and a.ttc#2.
        const Face*& face = by_file_[file + '#' + std::to_string(index)];
        FT_Face handle = nullptr;
        if (face || FT_New_Face(library_, file.c_str(), index, &handle) != 0) return face;
        if (!FT_IS_SCALABLE(handle) || FT_Set_Pixel_Sizes(handle, 0, pixels_per_em) != 0) {
            FT_Done_Face(handle);
            return nullptr;
        }
        // Fontconfig answers with the nearest family when the wanted one is missing. Such a face
        // gets no thickening, since the amount belongs to the named family.
        const bool stand_in = !handle->family_name || std::string_view(handle->family_name) != family.name;
        return face = &faces_.emplace_back(Face{handle, stand_in ? 0 : family.extra_weight});
    }

    FT_Library library_ = nullptr;
    // A deque leaves its elements in place as it grows at the end, so the pointers in the maps
    // stay valid.
    std::deque<Face> faces_;
    const Face* by_family_[std::size(families)] = {};
    std::unordered_map<std::string, const Face*> by_file_, by_name_;
    std::unordered_map<char32_t, const Face*> by_character_;
};

Collection& collection() {
    static Collection instance;
    return instance;
}

}  // namespace

bool Face::has(char32_t code) const {
    // Index 0 stands for a missing glyph.
    return FT_Get_Char_Index(handle, code) != 0;
}

const Face& for_character(char32_t code, const std::string& font) {
    const Face* preferred = font.empty() ? nullptr : collection().of_family(font);
    return preferred && preferred->has(code) ? *preferred : collection().for_character(code);
}

const Face& of_handle(const FT_FaceRec_* handle) {
    return collection().of_handle(handle);
}

FT_LibraryRec_* library() {
    return collection().library();
}

}  // namespace engine::typefaces
