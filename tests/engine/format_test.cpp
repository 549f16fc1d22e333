/*
 * Checks how the engine turns values into text: placeholder filling, the forms of bools, enums and
 * floats, and the path from a log call through formatting into a capture. Most cases are tables of
 * input and expected text.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

// The description below lets the formatter find enumerator names; a value without an enumerator,
// such as 9, falls back to its number.
enum class Colour { Red = 1, Green = 2 };
BOOST_DESCRIBE_ENUM(Colour, Red, Green)

TEST(Format, FillsPlaceholdersInAnyOrderAndKeepsBadOnes) {
    struct Case {
        const char* format;
        std::string expected;
    };
    // Two arguments are passed, 7 and "x", so {2} has no value and stays as written, as do names,
    // empty braces and an unclosed brace. Doubled braces give single ones, and F2 leaves the
    // integer 7 unchanged.
    const Case cases[] = {
        {"Cannot find AshesPile by unitObjId [{0}]", "Cannot find AshesPile by unitObjId [7]"},
        {"{1}-{0}-{1}", "x-7-x"},
        {"{2} stays", "{2} stays"},
        {"open {0", "open {0"},
        {"{{0}} is literal", "{0} is literal"},
        {"{a} {} {0:F2}", "{a} {} 7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::Format(c.format, 7, "x"), c.expected) << c.format;
}

TEST(Format, ShowsValuesAsPlayersReadThem) {
    EXPECT_EQ(engine::Format("{0} {1}", true, false), "True False");
    // The product is slightly above 30 as a float; seven significant digits hide the difference.
    EXPECT_EQ(engine::ToText(0.3f * 100.0f), "30");
    EXPECT_EQ(engine::ToText(-0.0f), "0");
    EXPECT_EQ(engine::ToText(2.5f), "2.5");
    EXPECT_EQ(engine::ToText(Colour::Green), "Green");
    EXPECT_EQ(engine::ToText(static_cast<Colour>(9)), "9");
}

TEST(Format, FloatsKeepSevenSignificantDigitsAroundTheWholeNumberShortcut) {
    struct Case {
        double value;
        int digits;
        const char* expected;
    };
    // Whole numbers that fit the digits print plainly; longer ones turn to an exponent, so 9999999
    // stays and 10000000 becomes 1E+07. The limit applies after rounding too: 9999999.5 rounds up
    // to eight digits. A digit count of 0 acts as 1, which makes 15 into 2E+01.
    const Case cases[] = {
        {35.0, 7, "35"},
        {-12.0, 7, "-12"},
        {9999999.0, 7, "9999999"},
        {10000000.0, 7, "1E+07"},
        {12345678.0, 7, "1.234568E+07"},
        {9999999.5, 7, "1E+07"},
        {123.456, 7, "123.456"},
        {0.1f, 7, "0.1"},
        {1.0 / 3.0, 7, "0.3333333"},
        {-2.5, 7, "-2.5"},
        {0.00001, 7, "1E-05"},
        {1.5e-12, 7, "1.5E-12"},
        {-1e20, 7, "-1E+20"},
        {123.0, 2, "1.2E+02"},
        {99.0, 2, "99"},
        {7.0, 0, "7"},
        {15.0, 0, "2E+01"},
        {1e15, 16, "1000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::FloatToText(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
}

TEST(Log, CaptureSeesBothLevels) {
    engine::LogCapture capture;
    engine::Log::Info("Skill EventId Is [{0}]", 6);
    engine::Log::Error("Can't Find SkillId[{0}] And Level[{1}]", 12, 1);
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[1].level, engine::LogLevel::Error);
    EXPECT_TRUE(capture.Contains("SkillId[12] And Level[1]"));
}

}  // namespace
