#include <gmock/gmock.h>

#include "platform/log.h"

namespace platform {
namespace {

TEST(Log, ControlCharactersAndStrayBytesAreEscapedAndPrintableTextIsKept) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain text, with 'quotes' kept", "plain text, with 'quotes' kept"},
        // A backslash of the text cannot pass for an escape.
        {"C:\\x1b \\n \\", "C:\\\\x1b \\\\n \\\\"},
        {"\x1b[2J\nerror: forged", "\\x1b[2J\\nerror: forged"},
        {"a\tb\r\n", "a\\tb\\r\\n"},
        {std::string_view("zero\0bell\a", 10), "zero\\x00bell\\x07"},
        {"delete\x7f", "delete\\x7f"},
        // The controls of the second block, written in UTF-8, and the first characters after them.
        {"\xc2\x9b[31m \xc2\x85", "\\xc2\\x9b[31m \\xc2\\x85"},
        {"\xc2\xa0\xc3\xa9", "\xc2\xa0\xc3\xa9"},
        // No UTF-8: stray bytes, a character cut short, an overlong slash, a surrogate, past U+10FFFF.
        {"\x9b[31m \xff \xc3", "\\x9b[31m \\xff \\xc3"},
        {"\xe4\xb8\n", "\\xe4\\xb8\\n"},
        {"\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80", "\\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80"},
        // Chinese and an emoji.
        {"\xe4\xb8\xad\xe5\x9b\xbd \xf0\x9f\x92\x8e", "\xe4\xb8\xad\xe5\x9b\xbd \xf0\x9f\x92\x8e"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(log::printable(text), shown) << testing::PrintToString(text);
}

std::string utf8(char32_t point) {
    if (point < 0x80) return {static_cast<char>(point)};
    const auto tail = [&](int shift) { return static_cast<char>(0x80 | ((point >> shift) & 0x3f)); };
    if (point < 0x800) return {static_cast<char>(0xc0 | (point >> 6)), tail(0)};
    if (point < 0x10000) return {static_cast<char>(0xe0 | (point >> 12)), tail(6), tail(0)};
    return {static_cast<char>(0xf0 | (point >> 18)), tail(12), tail(6), tail(0)};
}

TEST(Log, InvisibleFormatCharactersAndSeparatorsAreShownByTheirCodePoints) {
    // The first and last of their ranges, the joiners and marks of direction that reorder or hide text, and the tags.
    for (const char32_t point :
         {0xadu,    0x600u,   0x605u,   0x61cu,   0x6ddu,   0x70fu,   0x890u,   0x891u,   0x8e2u,   0x180eu,
          0x200bu,  0x200cu,  0x200du,  0x200eu,  0x200fu,  0x2028u,  0x2029u,  0x202au,  0x202eu,  0x2060u,
          0x2064u,  0x2066u,  0x2069u,  0x206fu,  0xfeffu,  0xfff9u,  0xfffbu,  0x110bdu, 0x110cdu, 0x13430u,
          0x1343fu, 0x1bca0u, 0x1bca3u, 0x1d173u, 0x1d17au, 0xe0001u, 0xe0020u, 0xe007fu}) {
        EXPECT_EQ(log::printable("a" + utf8(point) + "b"), fmt::format("a\\u{{{:x}}}b", static_cast<unsigned>(point)));
    }
    // Their neighbours are printable: spaces of every width (no-break, hair, narrow no-break), a hyphen, the
    // hyphenation point, the per mille sign, the object replacement character, a letter of the second plane.
    for (const char32_t point : {0xa0u, 0xacu, 0x5ffu, 0x606u, 0x200au, 0x2010u, 0x2027u, 0x202fu, 0x2030u, 0x205fu,
                                 0xfefcu, 0xfffcu, 0x110beu, 0x1342fu, 0x1d172u, 0x20000u, 0xe0100u}) {
        EXPECT_EQ(log::printable(utf8(point)), utf8(point)) << std::hex << static_cast<unsigned>(point);
    }
    // Arabic and Chinese, as the languages table writes them, stay.
    EXPECT_EQ(log::printable("\u0627\u0644\u0639\u0631\u0628\u064a\u0629 \u7b80\u4f53\u4e2d\u6587"),
              "\u0627\u0644\u0639\u0631\u0628\u064a\u0629 \u7b80\u4f53\u4e2d\u6587");
}

TEST(Log, TheTerminalAndSubscribersGetOneLineOfPrintableText) {
    std::vector<log::Entry> heard;
    const log::Subscription subscription([&](const log::Entry& entry) { heard.push_back(entry); });
    testing::internal::CaptureStderr();
    log::warning("From the server: {}", "\x1b[2J\nerror: injected line");
    const std::string terminal = testing::internal::GetCapturedStderr();

    const std::string shown = "From the server: \\x1b[2J\\nerror: injected line";
    EXPECT_EQ(terminal, "warning: " + shown + "\n");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].text, shown);
}

}  // namespace
}  // namespace platform
