/*
 * Lays out text with the shared interface fonts and checks measuring, line breaking, alignment,
 * best fit, links, inline pictures and the mesh made from the result. Widths are rarely written as
 * numbers: a test measures a word first and builds its box from that, so the expected breaks do
 * not depend on one font's metrics. Lines turns glyph positions back into strings so that breaks
 * can be compared as text. The last test feeds in random fragments and checks only general limits.
 */
#include "engine/canvas/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/canvas/rich_text.h"
#include "engine/canvas/text_mesh.h"
#include "engine/canvas/utf8.h"

namespace {

using engine::FontLibrary;
using engine::LayoutText;
using engine::TextSettings;

// ADD_FAILURE records the problem and carries on. An ASSERT could not be used here, because it
// returns without a value and this function must return a reference.
FontLibrary& Fonts() {
    FontLibrary& fonts = FontLibrary::Shared();
    if (!fonts.HasFonts()) ADD_FAILURE() << "the interface fonts are not installed";
    return fonts;
}

// The text of each laid-out line, rebuilt from the glyph pens (a new line starts where the baseline moves).
std::vector<std::u32string> Lines(const engine::TextLayout& layout, const std::u32string& codes) {
    // Each glyph uses up one character of codes, so codes must hold just the characters that are
    // drawn, in order, besides spaces and newlines. Tags and invisible characters have to be left
    // out by the caller.
    std::vector<std::u32string> lines;
    // Lower than any real baseline, so the first glyph always opens a line before lines.back() is
    // used.
    float baseline = -1e9f;
    std::size_t next = 0;
    for (const auto& g : layout.glyphs) {
        if (g.pen.y != baseline) {
            lines.emplace_back();
            baseline = g.pen.y;
        }
        // Glyphs are laid out in order and spaces are skipped; find this glyph's character.
        while (next < codes.size() && (codes[next] == ' ' || codes[next] == '\n'))
            ++next;
        lines.back().push_back(codes[next++]);
    }
    return lines;
}

TEST(TextLayout, MeasuresWithoutAWindowAndScalesWithSize) {
    TextSettings settings;
    settings.wrap = false;
    settings.size = 28;
    const glm::vec2 small = engine::MeasureText("Lantern", settings, 0, Fonts());
    settings.size = 56;
    const glm::vec2 large = engine::MeasureText("Lantern", settings, 0, Fonts());
    EXPECT_GT(small.x, 28.0f * 2);
    EXPECT_NEAR(large.x, small.x * 2, 0.01f);
    // Height is held only to 1.9 times, a looser bound than the width has.
    EXPECT_GT(large.y, small.y * 1.9f);
}

TEST(TextLayout, WrapsLatinAtSpacesAndAfterHyphens) {
    TextSettings settings;
    settings.size = 28;
    // A width of 0 sets no limit, so this is the length on a single line even though wrapping is
    // on.
    const float oneWord = engine::MeasureText("lantern", settings, 0, Fonts()).x;
    const std::u32string codes = U"lantern lantern lantern";
    // One and a half words wide: one word fits and two never do.
    const auto layout = LayoutText(engine::EncodeUtf8(codes), settings, {oneWord * 1.5f, 500}, Fonts());
    EXPECT_EQ(Lines(layout, codes), (std::vector<std::u32string>{U"lantern", U"lantern", U"lantern"}));
    EXPECT_TRUE(layout.fits);

    const std::u32string hyphenated = U"well-lit-lantern";
    const float wellLit = engine::MeasureText("well-lit-", settings, 0, Fonts()).x;
    // The box has room up to the second hyphen. The line must run on past the first hyphen, break
    // after the second, and keep that hyphen at its end.
    const auto broken = LayoutText(engine::EncodeUtf8(hyphenated), settings, {wellLit + 2, 500}, Fonts());
    EXPECT_EQ(Lines(broken, hyphenated), (std::vector<std::u32string>{U"well-lit-", U"lantern"}));
}

TEST(TextLayout, AWordJoinerTakesNoRoomAndKeepsItsNeighboursOnOneLine) {
    TextSettings settings;
    settings.size = 28;
    settings.bold = true;
    const std::u32string joined = U"lantern ward\u2060+";
    EXPECT_FLOAT_EQ(engine::MeasureText(engine::EncodeUtf8(joined), settings, 0, Fonts()).x,
                    engine::MeasureText("lantern ward+", settings, 0, Fonts()).x);
    // Room for all but the plus: the joined word moves down whole, and the joiner draws nothing.
    const float width = engine::MeasureText("lantern ward", settings, 0, Fonts()).x + 1;
    const auto layout = LayoutText(engine::EncodeUtf8(joined), settings, {width, 500}, Fonts());
    const std::u32string drawn = U"lantern ward+";
    EXPECT_EQ(Lines(layout, drawn), (std::vector<std::u32string>{U"lantern", U"ward+"}));
    // Thirteen characters, one of them a space that gets no glyph, leave twelve. A glyph for the
    // joiner would make it thirteen.
    EXPECT_EQ(layout.glyphs.size(), drawn.size() - 1);
}

TEST(TextLayout, BreaksJapaneseBetweenCharactersButKeepsPunctuationOffALineStart) {
    TextSettings settings;
    settings.size = 28;
    settings.language = "ja";
    const std::u32string codes = U"灯籠の光。夜道を照らす";
    const float threeChars = engine::MeasureText("灯籠の", settings, 0, Fonts()).x;
    const auto layout = LayoutText(engine::EncodeUtf8(codes), settings, {threeChars + 1, 500}, Fonts());
    const auto lines = Lines(layout, codes);
    // Eleven characters with at most three to a line need at least four lines.
    ASSERT_GE(lines.size(), 4u);
    for (const auto& line : lines) {
        EXPECT_LE(line.size(), 3u);
        EXPECT_NE(line.front(), U'。') << "a full stop may not start a line";
    }
    std::u32string joined;
    for (const auto& line : lines)
        joined += line;
    // Lines hands out codes in order, one for each glyph, so this holds only if every character
    // got a glyph.
    EXPECT_EQ(joined, codes);
}

// A keyword that the mark-up sets apart stays on one line, wherever the box would have split it; a marked run
// as long as a sentence still breaks between characters.
TEST(TextLayout, KeepsAMarkedChineseTermWholeButBreaksALongMarkedRun) {
    TextSettings settings;
    settings.size = 28;
    settings.language = "zh";
    struct Case {
        const char* what;
        std::string text;
        std::u32string term;  // must stand whole on one line; empty: only check that it wraps
    };
    const Case cases[] = {
        {"a bold coloured keyword", "造成六点伤害并击退。<b><color=yellow>消耗</color></b>", U"消耗"},
        {"a bold keyword mid-line", "获得三点格挡并<b>保留</b>一张牌", U"保留"},
        {"a coloured phrase", "<color=#FFD98A>灯笼照亮夜路灯笼照亮夜路灯笼照亮夜路</color>", U""},
    };
    const float oneChar = engine::MeasureText("灯", settings, 0, Fonts()).x;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::RichText rich = engine::ParseRichText(c.text);
        // The characters without their tags, which is what Lines needs to pair with the glyphs.
        const std::u32string codes = rich.Codes();
        // Every width from five to nine characters, so that some width would split the term.
        for (float width = oneChar * 5 + 1; width <= oneChar * 9 + 1; width += oneChar / 2) {
            // In the second text the term stands in places eight and nine, so a box eight
            // characters wide would split it unless the whole term moves down.
            const auto layout = LayoutText(rich, settings, {width, 1000}, Fonts());
            const auto lines = Lines(layout, codes);
            // The shortest text has twelve characters and the widest box holds about nine, so
            // every width must wrap.
            ASSERT_GE(lines.size(), 2u);
            // The long coloured run has no term to look for; having wrapped at all shows that it
            // was broken inside the marked part.
            if (c.term.empty()) continue;
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const std::u32string& line) { return line.find(c.term) != line.npos; }))
                << "split at width " << width;
        }
    }
}

TEST(TextLayout, CutsAWordLongerThanTheBoxAndSaysItDidNotFit) {
    TextSettings settings;
    const std::u32string codes = U"Неразрывность";
    const auto layout = LayoutText(engine::EncodeUtf8(codes), settings, {100, 500}, Fonts());
    const auto lines = Lines(layout, codes);
    EXPECT_GT(lines.size(), 1u);
    // The word has no place to break, so it is cut between letters. The layout still draws it but
    // reports that it did not fit.
    EXPECT_FALSE(layout.fits);
    for (const auto& g : layout.glyphs)
        EXPECT_NE(g.glyph.face, -1) << "Cyrillic must have a face";
}

TEST(TextLayout, ForcedLineBreaksAndLineSpacing) {
    TextSettings settings;
    const auto single = LayoutText("one\r\ntwo\nthree", settings, {1000, 1000}, Fonts());
    // A carriage return with its newline is one break; counted as two it would give four lines.
    EXPECT_EQ(single.lineCount, 3);
    settings.lineSpacing = 1.5f;
    const auto spaced = LayoutText("one\r\ntwo\nthree", settings, {1000, 1000}, Fonts());
    const float step = Fonts().LineHeight() * settings.size;
    // Three lines have two gaps, and a spacing of 1.5 adds half a line height to each.
    EXPECT_NEAR(spaced.extent.y - single.extent.y, 2 * 0.5f * step, 0.01f);
}

TEST(TextLayout, AlignsLinesInTheBox) {
    TextSettings settings;
    settings.wrap = false;
    const float width = engine::MeasureText("Gold", settings, 0, Fonts()).x;
    struct Case {
        engine::TextAlign align;
        engine::TextVerticalAlign vertical;
        float left;
        float top;
    };
    const float boxW = 400, boxH = 200;
    const auto height = LayoutText("Gold", settings, {boxW, boxH}, Fonts()).extent.y;
    // If the word were 60 wide, its left edge would be at 0, then (400 - 60) / 2 = 170, then 340.
    const Case cases[] = {
        {engine::TextAlign::Left, engine::TextVerticalAlign::Top, 0, 0},
        {engine::TextAlign::Centre, engine::TextVerticalAlign::Middle, (boxW - width) / 2, (boxH - height) / 2},
        {engine::TextAlign::Right, engine::TextVerticalAlign::Bottom, boxW - width, boxH - height},
    };
    for (const auto& c : cases) {
        settings.align = c.align;
        settings.verticalAlign = c.vertical;
        const auto layout = LayoutText("Gold", settings, {boxW, boxH}, Fonts());
        ASSERT_FALSE(layout.glyphs.empty());
        EXPECT_NEAR(layout.glyphs.front().pen.x, c.left, 0.01f);
        // pen.y is the baseline, so the first line's pen lies one ascender below the top of the
        // text block.
        EXPECT_NEAR(layout.glyphs.front().pen.y, c.top + Fonts().Ascender() * settings.size, 0.01f);
    }
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFits) {
    TextSettings settings;
    settings.bestFit = true;
    settings.minSize = 10;
    settings.maxSize = 60;
    const std::string text = "Der Laternenträger entzündet die Nacht";
    const glm::vec2 box{300, 120};
    const auto layout = LayoutText(text, settings, box, Fonts());
    EXPECT_TRUE(layout.fits);
    EXPECT_LT(layout.size, 60.0f);
    EXPECT_LE(layout.extent.y, box.y + 0.5f);
    TextSettings bigger = settings;
    bigger.bestFit = false;
    // Fitting alone would also be true of a size that is far too small. Failing at one unit more
    // shows that the search stopped at the largest size.
    bigger.size = layout.size + 1;
    EXPECT_FALSE(LayoutText(text, bigger, box, Fonts()).fits) << "one size larger must not fit";

    settings.maxSize = 20;
    EXPECT_EQ(LayoutText("Short", settings, box, Fonts()).size, 20.0f) << "never above the largest size";
    settings.minSize = 18;
    // Four hundred letters cannot fit at 18 in this box. Best fit stops at minSize and reports the
    // failure, and does not shrink any further.
    const auto tooLong = LayoutText(std::string(400, 'w'), settings, {50, 30}, Fonts());
    EXPECT_EQ(tooLong.size, 18.0f);
    EXPECT_FALSE(tooLong.fits);
}

TEST(TextLayout, FindsTheLinkUnderAPoint) {
    TextSettings settings;
    settings.wrap = false;
    const auto layout =
        LayoutText("Read <link=https://example.org/help>the guide</link> now", settings, {1000, 100}, Fonts());
    // The word Read takes glyphs 0 to 3 and the space takes none, so glyph 4 is the first letter
    // of the link.
    ASSERT_GT(layout.glyphs.size(), 4u);
    const float before = layout.glyphs[4].pen.x;  // where "the" starts
    const float linkWidth = engine::MeasureText("the guide", settings, 0, Fonts()).x;
    const float midY = layout.extent.y / 2;
    EXPECT_EQ(layout.LinkAt({before + linkWidth / 2, midY}), "https://example.org/help");
    EXPECT_EQ(layout.LinkAt({before + 2, midY}), "https://example.org/help");
    EXPECT_FALSE(layout.LinkAt({before / 2, midY}).has_value());
    EXPECT_FALSE(layout.LinkAt({before + linkWidth + 20, midY}).has_value());
    // The same x as the first hit, but below the text: a link covers only its own line and not the
    // whole column.
    EXPECT_FALSE(layout.LinkAt({before + linkWidth / 2, layout.extent.y + 40}).has_value());
}

TEST(TextLayout, InlinePicturesTakeRoomAndMissingOnesAreSkipped) {
    auto sheet = std::make_shared<engine::SpriteSheet>();
    auto picture = std::make_shared<engine::Image>();
    picture->width = 64;
    picture->height = 32;
    picture->pixels.assign(64 * 32 * 4, 255);
    sheet->sprites.push_back(engine::Sprite{picture});
    TextSettings settings;
    settings.wrap = false;
    settings.sprites = sheet;
    const float plain = engine::MeasureText("5", settings, 0, Fonts()).x;
    const float withPicture = engine::MeasureText("<sprite=0>5", settings, 0, Fonts()).x;
    // The 64 by 32 picture is scaled to the text with its shape kept; the 1.9 leaves a little
    // slack below two em.
    EXPECT_GT(withPicture - plain, settings.size * 1.9f) << "a 2:1 picture is two em wide";
    // The sheet holds only picture 0, so number 3 does not exist and just the digit is left.
    const auto layout = LayoutText("<sprite=3>5", settings, {500, 100}, Fonts());
    ASSERT_EQ(layout.glyphs.size(), 1u) << "an unknown picture draws nothing";
}

TEST(TextMesh, DrawsEachGlyphAtTheWindowsPixelSize) {
    TextSettings settings;
    settings.wrap = false;
    const auto layout = LayoutText("Ab Яж 灯", settings, {1000, 100}, Fonts());
    ASSERT_EQ(layout.glyphs.size(), 5u);
    // One scale below, one at and one above a pixel per unit, so glyphs must be made for the
    // window's size and not stretched from the layout size.
    for (float scale : {2.0f / 3.0f, 1.0f, 1.25f}) {
        engine::DrawList list;
        engine::TextDrawParams params;
        params.pixelsPerUnit = scale;
        engine::AppendTextMesh(list, layout, params, Fonts());
        ASSERT_FALSE(list.batches.empty());
        // Glyphs may be spread over several batches, so the quads are added up over all of them;
        // six indices make the two triangles of one quad.
        std::size_t quads = 0;
        for (const auto& batch : list.batches) {
            EXPECT_TRUE(batch.alphaOnly);
            ASSERT_TRUE(batch.texture);
            quads += batch.indices.size() / 6;
            // One atlas pixel covers one window pixel: the glyph's size on the window matches its uv span.
            const auto& v = batch.vertices;
            // Vertices 0 and 1 are the ends of the quad's horizontal edge. Only the first glyph of
            // each batch is measured.
            const float pixelsWide = (v[1].position.x - v[0].position.x) * scale;
            const float texelsWide = (v[1].uv.x - v[0].uv.x) * static_cast<float>(batch.texture->width);
            EXPECT_NEAR(pixelsWide, texelsWide, 0.01f);
            // The left edge must also fall on a whole window pixel, otherwise the one-to-one match
            // would still be sampled between texels.
            EXPECT_NEAR(v[0].position.x * scale, std::round(v[0].position.x * scale), 0.01f);
        }
        EXPECT_EQ(quads, 5u);
    }
}

}  // namespace

namespace {

TEST(TextLayout, AnyBytesAtAllLayOutWithoutHarm) {
    // Fragments that mark-up and line breaking find hard, in random order with random bytes between them.
    const std::string pieces[] = {
        "<b>",          "</b>",     "<color=", "#FF00",        ">",  "<",  "</color>", "<sprite=",
        "9999999999",   "<link=",   "</link>", "\r\n",         "\r", "\n", " ",        "-",
        "\xE3\x80\x82", "\xF0\x9F", "\xC0",    "\xED\xA0\x80", "灯", "Ж",  "w"};
    // The fixed seed gives the same texts in every run, so the round number in a failure message
    // is enough to find the input again.
    std::mt19937 random(7);
    engine::TextSettings settings;
    settings.bestFit = true;
    settings.minSize = 10;
    settings.maxSize = 40;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int parts = static_cast<int>(random() % 40);
        for (int p = 0; p < parts; ++p) {
            // About one part in four is a single raw byte, which may land in the middle of a tag
            // or of a multi-byte character.
            if (random() % 4 == 0) {
                text.push_back(static_cast<char>(random() % 256));
            } else {
                text += pieces[random() % std::size(pieces)];
            }
        }
        // Either side can come out as 0, so empty boxes are covered as well.
        const glm::vec2 box{static_cast<float>(random() % 400), static_cast<float>(random() % 200)};
        const auto layout = engine::LayoutText(text, settings, box, Fonts());
        // A glyph needs at least one byte of input: even a malformed byte turns into a single
        // replacement character.
        EXPECT_LE(layout.glyphs.size(), text.size()) << round;
        for (const auto& g : layout.glyphs) {
            EXPECT_TRUE(std::isfinite(g.pen.x) && std::isfinite(g.pen.y)) << round;
            // minSize holds even when the text does not fit.
            EXPECT_GE(g.size, 10.0f);
        }
        // The answer does not matter here; the lookup only has to cope with whatever layout came
        // out, including an empty one.
        layout.LinkAt({box.x / 2, box.y / 2});
    }
}

}  // namespace
