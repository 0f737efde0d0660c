/// A double in the preference store, kept as the shortest text that reads back as the same value.
#pragma once

#include <string>

#include "engine/base/text.h"
#include "game/data/Saved.h"

namespace game {

class SavedDouble {
public:
    /// `label` begins the warning about a stored text that is no number.
    SavedDouble(std::string key, std::string label) : text_(std::move(key)), label_(std::move(label)) {}

    /// 0 when absent or unreadable.
    double Get() const {
        const std::string text = text_.Get();
        const auto value = try_parse_double(text);
        if (!value && !text.empty()) log::warning("{} GetString error {}", label_, text);
        return value.value_or(0);
    }
    void Set(double value) const { text_.Set(float_text(value)); }

private:
    SavedText text_;
    std::string label_;
};

}  // namespace game
