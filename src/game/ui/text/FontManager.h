/// The fonts of each language, from content/Font/FontManager.lua. A font is the name of an installed family.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "game/core/prelude.h"

namespace game {

struct FontGroup {
    std::string Language;
    std::array<std::string, 4> Fonts;  ///< By style; an empty one stands for the default font.

    void describe(Fields& fields);
    /// Any style out of range gives the last font.
    const std::string& GetFont(int type) const;
};

class FontManager {
public:
    static const std::string& GetFont(std::string_view language, int style);

    void describe(Fields& fields);
    const std::string& GetLocalFont(std::string_view language, int style) const;

private:
    static void Initialize();
    /// Indexes the groups; the first of each language holds.
    void Init();

    static inline Asset<FontManager> mFontManager;

    std::vector<FontGroup> FontGroups;
    std::map<std::string, FontGroup, std::less<>> fontGroupsDic;
    std::string defaultFont;
};

}  // namespace game
