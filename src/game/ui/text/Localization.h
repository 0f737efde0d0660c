/// The components that keep a label in step with the language.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/delayed_call.h"
#include "game/core/prelude.h"

namespace engine {
class Text;
class Text3D;
}  // namespace engine

namespace game {

/// Refreshes its label when it is created, and whenever a language is loaded.
class Localized : public Component {
protected:
    void on_create() override;
    virtual void Refresh() = 0;
};

/// Shows the text of a key on the `Text` beside it.
class LocalizationText : public Localized {
public:
    void describe(Fields& fields) override;
    void ChangeKey(std::string newKey);

private:
    void Refresh() override;

    std::string key;
    std::string addString;       ///< Appended a frame later, to whatever the label shows by then.
    bool isHideSpecail = false;  ///< Drops the placeholder "{0}".
    Ref<Text> text;
    std::string oriFont;
    DelayedCall appending_;
};

/// The same for a `Text3D`.
class LocalizationTextMesh : public Localized {
public:
    void describe(Fields& fields) override;
    void ChangeKey(std::string newKey);

private:
    void Refresh() override;

    std::string key;
};

/// Gives the `Text` beside it the language's font and, for some languages, another size.
class LocalizationFont : public Localized {
public:
    void describe(Fields& fields) override;

private:
    void Refresh() override;

    int FontType = 0;
    std::vector<std::string> targetLanguage;
    std::vector<int> languageFontSize;  ///< Paired with `targetLanguage` by position.
    Ref<Text> text;
    float oriSize = 0;
};

}  // namespace game
