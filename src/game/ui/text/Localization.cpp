/*
 * Looks up texts and fonts through the shared language and font managers and writes them to the
 * text component on the same object. All the work goes through `Refresh`, which reads the current
 * language afresh on each run. Where a label's own font or size may have to come back, the first
 * run remembers it along with the component.
 */
#include "game/ui/text/Localization.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text3d.h"
#include "game/ui/text/FontManager.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

REGISTER_COMPONENT(LocalizationText);
REGISTER_COMPONENT(LocalizationTextMesh);
REGISTER_COMPONENT(LocalizationFont);

void Localized::on_create() {
    LanguagesManager::Instance().OnLanguageChange.connect(this, [this] { Refresh(); });
    Refresh();
}

void LocalizationText::describe(Fields& fields) {
    fields("key", key);
    fields("addString", addString);
    fields("isHideSpecail", isHideSpecail);
}

void LocalizationText::ChangeKey(std::string newKey) {
    key = std::move(newKey);
    Refresh();
}

void LocalizationText::Refresh() {
    // Only the first run gets here, before any font is set below, so `oriFont` is the label's own
    // font and not the Thai one.
    if (!text) {
        text = object().require<Text>();
        oriFont = text->font();
    }
    const std::string translation = LanguagesManager::Name(key);
    text->set_text(isHideSpecail ? replace_all(translation, "{0}", "") : translation);
    text->set_font(LanguagesManager::Instance().Language() == "Thai" ? FontManager::GetFont("Thai", 0) : oriFont);

    // An append still pending from an earlier refresh is dropped first; otherwise two refreshes in
    // a row could add `addString` twice.
    appending_.cancel();
    if (!addString.empty()) appending_ = call_after_real(0, this, [this] { text->set_text(text->text() + addString); });
}

void LocalizationTextMesh::describe(Fields& fields) {
    fields("key", key);
}

void LocalizationTextMesh::ChangeKey(std::string newKey) {
    key = std::move(newKey);
    Refresh();
}

void LocalizationTextMesh::Refresh() {
    object().require<Text3D>()->set_text(LanguagesManager::Name(key));
}

void LocalizationFont::describe(Fields& fields) {
    fields("FontType", FontType);
    fields("targetLanguage", targetLanguage);
    fields("languageFontSize", languageFontSize);
}

void LocalizationFont::Refresh() {
    if (!text) {
        text = object().require<Text>();
        oriSize = text->font_size();
    }
    const std::string& language = LanguagesManager::Instance().Language();
    text->set_font(FontManager::GetFont(language, FontType));
    // Stops at the first match, since a later entry that does not apply would put `oriSize` back.
    // With targets {"Thai", "Japanese"} and sizes {20}, Japanese keeps `oriSize`, because index 1
    // has no size.
    for (std::size_t i = 0; i < targetLanguage.size(); ++i) {
        const bool applies = targetLanguage[i] == language && i < languageFontSize.size();
        text->set_font_size(applies ? static_cast<float>(languageFontSize[i]) : oriSize);
        if (applies) break;
    }
}

}  // namespace game
