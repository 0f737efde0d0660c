/*
 * Pins down how text is formatted, parsed and cut, mostly through edge cases: rounding, signs,
 * padding, stray blanks and numbers just past their range. Malformed input must be refused by an
 * error or an empty result, not read halfway.
 */
#include "engine/base/text.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Text, FillsPatterns) {
    EXPECT_EQ(format_text("{1} of {0} {{x}}", Amount(9), "one"), "one of 9 {x}");
    // A positive width pads on the left and a negative one on the right. The zeros set a least
    // number of digits, so 123 is not shortened.
    EXPECT_EQ(format_text("{0,2:00}:{1:00} {2,3}|{2,-3}|{3}", 5, 123, 7, 0.1f), "05:123   7|7  |0.1");
    for (const char* bad : {"{1}", "{0", "0}", "{}", "{-1}", "{0:x}"})
        EXPECT_THROW(format_text(bad, 1), TextError) << bad;
}

TEST(Text, WritesNumbers) {
    EXPECT_EQ(format_number(7, "#000"), "007");
    EXPECT_EQ(format_number(Amount::max(), "00"), "9223372036854775807");
    // Halves round away from zero here, not to the even digit, which would give 0.2.
    EXPECT_EQ(format_number(0.25f, "#0.0"), "0.3");
    EXPECT_EQ(format_number(99.95f, "#0.0"), "100.0");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(format_number(-0.04, "#0.0"), "0.0");
    EXPECT_EQ(format_number(-1.5, "0.##"), "-1.5");
    EXPECT_EQ(float_text(3.0f), "3");
    EXPECT_EQ(float_text(1e6f), "1000000");
}

TEST(Text, ParsesStrictly) {
    EXPECT_EQ(parse_int(" +42\r"), 42);
    EXPECT_EQ(parse_amount("-5000000000"), -5'000'000'000);
    EXPECT_EQ(parse_float("1.5e2"), 150);
    EXPECT_TRUE(parse_bool("TRUE"));
    for (const char* bad : {"", " ", "1.0", "1 2", "+-1", "0x10", "2147483648"})
        EXPECT_FALSE(try_parse_int(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf", "1e99", "1f"}) EXPECT_THROW(parse_float(bad), TextError) << bad;
}

TEST(Text, SaysWhetherAWholeNumberIsMalformedOrOutOfRange) {
    // Returns the error's message, or "parsed" when nothing is thrown, so that a wrongly accepted
    // text fails the comparison too.
    const auto refusal = [](auto parse, const char* text) {
        try {
            parse(text);
        } catch (const TextError& error) {
            return std::string(error.what());
        }
        return std::string("parsed");
    };
    const auto as_int = [](const char* text) { return parse_int(text); };
    const auto as_amount = [](const char* text) { return parse_amount(text); };
    EXPECT_EQ(refusal(as_int, "2147483648"), "\"2147483648\" is out of range");
    EXPECT_EQ(refusal(as_int, " -99999999999999"), "\" -99999999999999\" is out of range");
    EXPECT_EQ(refusal(as_amount, "+99999999999999999999"), "\"+99999999999999999999\" is out of range");
    // The digits alone would overflow, but the stray letter decides: malformed comes before out of
    // range.
    EXPECT_EQ(refusal(as_int, "99999999999999x"), "\"99999999999999x\" is not a whole number");
    EXPECT_EQ(refusal(as_int, "1.5"), "\"1.5\" is not a whole number");
    EXPECT_EQ(refusal(as_amount, "+-1"), "\"+-1\" is not an amount");
}

TEST(Text, CutsAndReplaces) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(split("a;;b;", ';'), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(split_nonempty("a;;b;", ';'), (Pieces{"a", "b"}));
    // Replaced text is not searched again, otherwise this would never end.
    EXPECT_EQ(replace_all("a__b_", "_", "__"), "a____b__");
    EXPECT_EQ(to_upper(trim("\t z矿a@ \n")), "Z矿A@");
}
