#include "platform/log.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <vector>

namespace platform::log {
namespace {

Level terminal_level = Level::warning;

// Never destroyed: static objects may log, or unsubscribe, while the process ends.
std::vector<Subscription*>& subscriptions() {
    static auto* list = new std::vector<Subscription*>;
    return *list;
}

std::string_view prefix(Level level) {
    switch (level) {
        case Level::warning: return "warning: ";
        case Level::error: return "error: ";
        default: return "";
    }
}

bool is_subscribed(const Subscription* subscription) {
    return std::ranges::find(subscriptions(), subscription) != subscriptions().end();
}

/// The length of the UTF-8 character that begins the text, or 0 when it begins with no whole, shortest and valid one.
std::size_t character_length(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char first = byte(0);
    if (first < 0x80) return 1;
    std::size_t length = 0;
    if (first >= 0xc2 && first <= 0xdf) {
        length = 2;
    } else if (first >= 0xe0 && first <= 0xef) {
        length = 3;
    } else if (first >= 0xf0 && first <= 0xf4) {
        length = 4;
    }
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xc0) != 0x80) return 0;
    }
    // Overlong forms, the surrogates and what lies past U+10FFFF.
    const unsigned char second = byte(1);
    if ((first == 0xe0 && second < 0xa0) || (first == 0xed && second >= 0xa0) || (first == 0xf0 && second < 0x90) ||
        (first == 0xf4 && second >= 0x90)) {
        return 0;
    }
    return length;
}

void escape(std::string& out, unsigned char byte) {
    switch (byte) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        default: out += fmt::format("\\x{:02x}", byte);
    }
}

/// The code point of a whole, valid UTF-8 character of that many bytes.
char32_t code_point(std::string_view character) {
    static constexpr unsigned char lead_bits[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
    char32_t point = static_cast<unsigned char>(character[0]) & lead_bits[character.size()];
    for (const char byte : character.substr(1)) point = (point << 6) | (static_cast<unsigned char>(byte) & 0x3f);
    return point;
}

/// Whether a character is invisible but changes how a line reads: the format characters (general category Cf), which
/// reorder text, join or hide what surrounds them, and the line and paragraph separators (Zl, Zp). As of Unicode 15.
bool is_invisible(char32_t point) {
    struct Range {
        char32_t first, last;
    };
    static constexpr Range ranges[] = {
        {0x00ad, 0x00ad},    // soft hyphen
        {0x0600, 0x0605},    // Arabic number signs
        {0x061c, 0x061c},    // Arabic letter mark
        {0x06dd, 0x06dd},    // Arabic end of ayah
        {0x070f, 0x070f},    // Syriac abbreviation mark
        {0x0890, 0x0891},    // Arabic pound and piastre marks above
        {0x08e2, 0x08e2},    // Arabic disputed end of ayah
        {0x180e, 0x180e},    // Mongolian vowel separator
        {0x200b, 0x200f},    // zero-width space, non-joiner and joiner, left-to-right and right-to-left marks
        {0x2028, 0x202e},    // line and paragraph separators; the embeddings and overrides of direction
        {0x2060, 0x2064},    // word joiner, invisible operators
        {0x2066, 0x206f},    // the isolates of direction, deprecated format characters
        {0xfeff, 0xfeff},    // zero-width no-break space, the byte order mark
        {0xfff9, 0xfffb},    // interlinear annotation
        {0x110bd, 0x110bd},  // Kaithi number sign
        {0x110cd, 0x110cd},  // Kaithi number sign above
        {0x13430, 0x1343f},  // Egyptian hieroglyph format controls
        {0x1bca0, 0x1bca3},  // shorthand format controls
        {0x1d173, 0x1d17a},  // musical symbol format controls
        {0xe0001, 0xe0001},  // language tag
        {0xe0020, 0xe007f},  // tag characters
    };
    // The first range that ends at or after the character.
    const auto range = std::ranges::lower_bound(ranges, point, {}, &Range::last);
    return range != std::end(ranges) && point >= range->first;
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto first = static_cast<unsigned char>(text[at]);
        const std::size_t length = character_length(text.substr(at));
        const bool c0_or_delete = first < 0x20 || first == 0x7f;
        const bool c1 = first == 0xc2 && length == 2 && static_cast<unsigned char>(text[at + 1]) < 0xa0;
        if (length == 0 || c0_or_delete || first == '\\') {
            escape(out, first);
            ++at;
        } else if (c1) {
            escape(out, first);
            escape(out, static_cast<unsigned char>(text[at + 1]));
            at += 2;
        } else if (const char32_t point = code_point(text.substr(at, length)); is_invisible(point)) {
            out += fmt::format("\\u{{{:x}}}", static_cast<std::uint32_t>(point));
            at += length;
        } else {
            out += text.substr(at, length);
            at += length;
        }
    }
    return out;
}

void print_line(std::string_view line) {
    const std::string whole = std::string(line) + '\n';
    // What cannot be written is dropped: a closed pipe or a full disk fails the write at once, and nothing retries it.
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

void write(Level level, std::string_view raw_text) {
    const std::string text = printable(raw_text);
    if (level >= terminal_level) print_line(fmt::format("{}{}", prefix(level), text));
    const Entry entry{level, text};
    for (Subscription* subscription : std::vector(subscriptions())) {
        if (!is_subscribed(subscription) || subscription->busy_) continue;
        subscription->busy_ = true;
        const auto handler = subscription->handler_;  // The handler may end its own subscription.
        try {
            handler(entry);
        } catch (const std::exception& failure) {
            print_line("error: a log subscriber failed: " + printable(failure.what()));
        }
        if (is_subscribed(subscription)) subscription->busy_ = false;
    }
}

void set_terminal_level(Level level) {
    terminal_level = level;
}

Subscription::Subscription(std::function<void(const Entry&)> handler) : handler_(std::move(handler)) {
    subscriptions().push_back(this);
}

Subscription::~Subscription() {
    std::erase(subscriptions(), this);
}

}  // namespace platform::log
