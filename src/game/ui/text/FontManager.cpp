/*
 * Finds the font for a language and a style. The first GetFont loads the manager, whose describe
 * reads the groups and has Init index them by language; later calls go straight to the lookup.
 */
#include "game/ui/text/FontManager.h"

#include "engine/assets/fields.h"

namespace game {

void FontGroup::describe(Fields& fields) {
    fields.required("Language", Language);
    fields("Fonts", Fonts);
}

const std::string& FontGroup::GetFont(int type) const {
    // With four fonts, styles 0 to 3 are taken as they stand, while -1 or 4 gives the font of
    // style 3.
    return type >= 0 && type < std::ssize(Fonts) ? Fonts[type] : Fonts.back();
}

const std::string& FontManager::GetFont(std::string_view language, int style) {
    Initialize();
    return mFontManager->GetLocalFont(language, style);
}

void FontManager::Initialize() {
    if (!mFontManager) mFontManager = assets::load<FontManager>("Font/FontManager");
}

void FontManager::describe(Fields& fields) {
    fields("FontGroups", FontGroups);
    fields.required("defaultFont", defaultFont);
    // Comes last, because it copies the groups just read into the index.
    Init();
}

void FontManager::Init() {
    for (const FontGroup& group : FontGroups) fontGroupsDic.emplace(group.Language, group);
}

const std::string& FontManager::GetLocalFont(std::string_view language, int style) const {
    const auto group = fontGroupsDic.find(language);
    if (group == fontGroupsDic.end()) return defaultFont;
    const std::string& font = group->second.GetFont(style);
    return font.empty() ? defaultFont : font;
}

}  // namespace game
