/*
 * Feeds short strings to the UTF-8 codec and to the mark-up parser and compares the characters,
 * styles and links that come back. Most parser tests first turn the parsed characters back into
 * one UTF-8 string, which shows which tags were consumed and which stayed as text. Styles are then
 * read by character index, so that string has to be right before the indexes mean anything.
 */
#include "engine/canvas/rich_text.h"

#include <gtest/gtest.h>

#include "engine/canvas/utf8.h"

namespace {

using engine::ParseRichText;

std::string Plain(const engine::RichText& text) {
    return engine::EncodeUtf8(text.Codes());
}

// Each byte of a bad sequence yields its own U+FFFD: the three bytes of the surrogate give three,
// and the two bytes left of a cut-off character give two.
TEST(Utf8, ReplacesEveryMalformedSequenceAndKeepsTheRest) {
    struct Case {
        std::string input;
        std::u32string expected;
    };
    const Case cases[] = {
        {"a\xC3\xA9z", U"a\u00E9z"},                    // two-byte
        {"\xE6\x97\xA5\xE6\x9C\xAC", U"\u65E5\u672C"},  // CJK
        {"\xF0\x9F\x8F\xAE", U"\U0001F3EE"},            // four-byte
        {"x\x80y", U"x\uFFFDy"},                        // stray continuation
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                  // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},        // surrogate
        {"ab\xE6\x97", U"ab\uFFFD\uFFFD"},              // cut off at the end
        {"\xFF", U"\uFFFD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::DecodeUtf8(c.input), c.expected) << c.input;
    EXPECT_EQ(engine::EncodeUtf8(engine::DecodeUtf8("Лампа 灯")), "Лампа 灯");
}

TEST(RichText, AppliesBoldColourAndLinksToTheCharactersInside) {
    const auto text = ParseRichText("a<b>B<color=#FF0000>R</color></b><link=shop>L</link>z");
    ASSERT_EQ(Plain(text), "aBRLz");
    EXPECT_FALSE(text.chars[0].style.bold);
    EXPECT_TRUE(text.chars[1].style.bold);
    EXPECT_FALSE(text.chars[1].style.colour.has_value());
    ASSERT_TRUE(text.chars[2].style.colour.has_value());
    EXPECT_EQ(*text.chars[2].style.colour, engine::Colour(1, 0, 0, 1));
    EXPECT_TRUE(text.chars[2].style.bold);
    // link is an index into text.links, with -1 for a character outside any link.
    EXPECT_EQ(text.chars[3].style.link, 0);
    EXPECT_EQ(text.chars[4].style.link, -1);
    EXPECT_EQ(text.links, std::vector<std::string>{"shop"});
}

TEST(RichText, NestsColoursAndNamesThem) {
    const auto text = ParseRichText("<color=yellow>a<color=\"#00FF0080\">b</color>c</color>d");
    ASSERT_EQ(Plain(text), "abcd");
    EXPECT_EQ(*text.chars[0].style.colour, *engine::NamedColour("yellow"));
    // The last hex pair is alpha: 80 is 128 out of 255.
    EXPECT_EQ(*text.chars[1].style.colour, engine::Colour(0, 1, 0, 128.0f / 255.0f));
    // Closing the inner colour brings back the outer one, not the default.
    EXPECT_EQ(*text.chars[2].style.colour, *engine::NamedColour("yellow"));
    EXPECT_FALSE(text.chars[3].style.colour.has_value());
}

TEST(RichText, InlinePicturesTakeOneObjectCharacter) {
    const auto text = ParseRichText("<sprite=0> 25");
    // One character for the picture, then the space, the 2 and the 5.
    ASSERT_EQ(text.chars.size(), 4u);
    EXPECT_EQ(text.chars[0].code, engine::kObjectReplacement);
    EXPECT_EQ(text.chars[0].sprite, 0);
    EXPECT_EQ(text.chars[1].sprite, -1);
}

TEST(RichText, BadMarkupStaysAsLiteralText) {
    const char* cases[] = {
        "a < b and c > d", "</b>closes nothing", "<color=#GG0000>x</color>", "<color=mauve>x",
        "<sprite=-1>",     "<sprite=two>",       "<i>unknown</i>",           "<b unfinished",
        "</link>",         "<color=#12345>x",
    };
    for (const char* input : cases) {
        const auto text = ParseRichText(input);
        const std::string plain = Plain(text);
        // Every tag that is not understood must still be readable on screen.
        EXPECT_NE(plain.find('<'), std::string::npos) << input;
        for (const auto& c : text.chars)
            EXPECT_EQ(c.sprite, -1) << input;
    }
    EXPECT_EQ(Plain(ParseRichText("<color=mauve>x</color>")), "<color=mauve>x</color>");
    // The opening tag is consumed even though it is never closed, while a closing tag with no
    // matching open one stays as text.
    EXPECT_EQ(Plain(ParseRichText("<b>x</color>")), "x</color>");
}

TEST(RichText, LineEndsOfEveryKindBecomeOneNewline) {
    // A carriage return followed by a newline counts once, so the two pairs after d give two
    // newlines and not four.
    EXPECT_EQ(Plain(ParseRichText("a\r\nb\rc\nd\r\n\r\ne")), "a\nb\nc\nd\n\ne");
}

TEST(RichText, PlainModeTakesTagsLiterally) {
    EXPECT_EQ(Plain(ParseRichText("<b>Name</b>", false)), "<b>Name</b>");
}

}  // namespace
