/// A list that is saved whole as one text, each entry followed by ';'.
#pragma once

#include "engine/base/text.h"
#include "game/data/Saved.h"

namespace game {

/// `read` turns an entry's text into an optional value. Entries that it refuses are logged and skipped.
template <class Read>
auto LoadList(const SavedText& saved, Read read) {
    std::vector<std::string> texts = split(saved.Get(), ';');
    texts.pop_back();  // What follows the last ';' is not an entry.

    std::vector<typename std::invoke_result_t<Read, std::string>::value_type> entries;
    for (const std::string& text : texts) {
        if (auto entry = read(text)) {
            entries.push_back(std::move(*entry));
        } else {
            log::warning("Skipped the unreadable entry \"{}\" of the saved \"{}\"", text, saved.Key());
        }
    }
    return entries;
}

template <class Entries, class Write>
void StoreList(const SavedText& saved, const Entries& entries, Write write) {
    std::string text;
    for (const auto& entry : entries) text += write(entry) + ';';
    saved.Set(text);
}

}  // namespace game
