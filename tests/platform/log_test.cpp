#include <gmock/gmock.h>

#include "platform/log.h"

namespace platform {
namespace {

TEST(Log, ControlCharactersAndStrayBytesAreEscapedAndPrintableTextIsKept) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain text, with 'quotes' and \\ kept", "plain text, with 'quotes' and \\ kept"},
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
