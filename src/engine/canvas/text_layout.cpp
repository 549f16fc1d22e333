/*
 * Breaks rich text into lines and places its glyphs, pictures and link boxes inside a box. A
 * layouter is built once for a text: it asks the Unicode line breaker where lines may end and
 * stores each character's advance in ems, so trying another font size only takes multiplications.
 * Breaking gives a pass of lines with their measures, and placing turns that pass into the
 * finished layout, so both steps must be given the same size. Best fit repeats the breaking step
 * and places once, while measuring never places. The default language is state shared by the whole
 * process and is read when a layouter is built.
 */
#include "engine/canvas/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// An inline picture is one em high, sitting a little below the baseline like a capital with a descender.
constexpr float kSpriteHeightEm = 1.0f;
// With y growing downwards, a picture at size 100 reaches from 82 above the baseline to 18 below
// it.
constexpr float kSpriteDropEm = 0.18f;
// Room after a picture: part of its advance, but taken out again when its drawn width is worked
// out.
constexpr float kSpriteGapEm = 0.06f;

struct DefaultLanguage {
    std::string code;
    std::uint32_t version = 0;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
DefaultLanguage& TheDefaultLanguage() {
    static DefaultLanguage language;
    return language;
}

// Counts the ideographic and no-break spaces too. A newline is left out because the line loop
// treats it as a forced end.
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0;
}

// The longest marked run, in characters, that is kept on one line as a single term.
constexpr std::size_t kLongestTerm = 8;

// The word joiner: it only forbids a line break on either side, and takes no room.
constexpr char32_t kWordJoiner = 0x2060;

struct Line {
    std::size_t begin = 0, end = 0;  // characters [begin, end), without the '\n'
    float width = 0;                 // without trailing spaces
};

struct Pass {
    std::vector<Line> lines;
    float widest = 0;
    float height = 0;
    // Set when a line had to end where no break was allowed; Fits then rejects the pass whatever
    // its measures.
    bool cutWord = false;
};

class Layouter {
public:
    // Keeps references only, so the text, settings and font library must outlive the layouter.
    Layouter(const RichText& text, const TextSettings& settings, FontLibrary& fonts)
        : text_(text), settings_(settings), fonts_(fonts) {
        // The line-break library must be initialised before its first use; the static makes this
        // happen once, however many layouters are built.
        static const bool ready = (init_linebreak(), true);
        (void)ready;
        const std::u32string codes = text.Codes();
        breaks_.assign(codes.size(), LINEBREAK_NOBREAK);
        if (!codes.empty()) {
            const std::string& language = settings.language.empty() ? DefaultTextLanguage() : settings.language;
            const char* lang = language.empty() ? nullptr : language.c_str();
            // Fills one break verdict per code, telling whether a line may end after it. The
            // verdicts are later indexed by character, so codes and characters must correspond one
            // to one.
            set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(codes.data()), codes.size(), lang, breaks_.data());
            KeepMarkedTermsWhole(text);
        }
        emAdvance_.resize(codes.size());
        glyphs_.resize(codes.size());
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const RichChar& c = text.chars[i];
            if (c.sprite >= 0) {
                const Sprite* sprite = settings.sprites ? settings.sprites->Get(c.sprite) : nullptr;
                const glm::vec2 px = sprite ? sprite->PixelSize() : glm::vec2(0);
                // A missing picture or one of zero height counts as square. A 64 by 32 picture has
                // aspect 2 and so advances 2.06 em.
                const float aspect = px.y > 0 ? px.x / px.y : 1.0f;
                emAdvance_[i] = kSpriteHeightEm * aspect + kSpriteGapEm;
            } else if (c.code == '\n' || c.code == kWordJoiner) {
                emAdvance_[i] = 0;
            } else {
                glyphs_[i] = fonts.Glyph(c.code, c.style.bold || settings.bold);
                emAdvance_[i] = glyphs_[i].advance;
            }
        }
    }

    // Splits the text at one size without placing anything, so it can be called repeatedly while
    // searching for a size. A width of zero or less turns wrapping off.
    Pass Break(float size, float maxWidth) const {
        Pass pass;
        const std::size_t n = text_.chars.size();
        const bool wrap = settings_.wrap && maxWidth > 0;
        std::size_t start = 0;
        // The test includes n so that empty text still yields one line, and text ending in a
        // newline yields a last empty line.
        while (start <= n) {
            Line line = NextLine(start, size, wrap ? maxWidth : std::numeric_limits<float>::infinity(), pass.cutWord);
            pass.widest = std::max(pass.widest, line.width);
            pass.lines.push_back(line);
            // A newline belongs to neither line and is stepped over; after a wrap the next line
            // starts exactly where this one ended.
            start = line.end < n && text_.chars[line.end].code == '\n' ? line.end + 1 : line.end;
            if (line.end >= n) break;
        }
        const float lineStep = fonts_.LineHeight() * size * settings_.lineSpacing;
        // Only the gaps between lines use the line step; one glyph height is added for the
        // remaining line. Three lines with a step of 30 and a glyph height of 28 make 88.
        pass.height =
            static_cast<float>(pass.lines.size() - 1) * lineStep + (fonts_.Ascender() + fonts_.Descender()) * size;
        return pass;
    }

    TextLayout Place(const Pass& pass, float size, glm::vec2 box) const {
        TextLayout out;
        out.size = size;
        out.links = text_.links;
        out.lineCount = static_cast<int>(pass.lines.size());
        out.extent = {pass.widest, pass.height};
        const float lineStep = fonts_.LineHeight() * size * settings_.lineSpacing;
        float top = 0;
        // A pass taller than the box gives a negative top, so middle-aligned text overflows
        // equally above and below.
        if (settings_.verticalAlign == TextVerticalAlign::Middle) top = (box.y - pass.height) * 0.5f;
        if (settings_.verticalAlign == TextVerticalAlign::Bottom) top = box.y - pass.height;
        for (std::size_t l = 0; l < pass.lines.size(); ++l) {
            const Line& line = pass.lines[l];
            float x = 0;
            if (settings_.align == TextAlign::Centre) x = (box.x - line.width) * 0.5f;
            if (settings_.align == TextAlign::Right) x = box.x - line.width;
            const float lineTop = top + static_cast<float>(l) * lineStep;
            const float baseline = lineTop + fonts_.Ascender() * size;
            // Tight line spacing can make the step smaller than the glyphs; taking the larger
            // keeps link boxes as tall as the text they cover.
            const float lineBottom = lineTop + std::max(lineStep, (fonts_.Ascender() + fonts_.Descender()) * size);
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const RichChar& c = text_.chars[i];
                const float advance = emAdvance_[i] * size;
                // Spaces and joiners add a glyph only inside a link, but the pen moves on by their
                // advance either way.
                if ((!IsSpace(c.code) && c.code != kWordJoiner) || c.style.link >= 0)
                    AddGlyph(out, i, {x, baseline}, size);
                if (c.style.link >= 0) AddLinkSpan(out, c.style.link, x, x + advance, lineTop, lineBottom);
                x += advance;
            }
        }
        return out;
    }

private:
    // A short run that the mark-up sets apart (bold or coloured, without a space) names one term, such as a
    // keyword; CJK text may break between any two characters, but a term must not be split over two lines.
    void KeepMarkedTermsWhole(const RichText& text) {
        const std::size_t n = text.chars.size();
        const auto marked = [](const RichChar& c) { return c.style.bold || c.style.colour.has_value(); };
        for (std::size_t begin = 0; begin < n;) {
            const RichChar& first = text.chars[begin];
            if (!marked(first) || IsSpace(first.code) || first.code == '\n') {
                ++begin;
                continue;
            }
            std::size_t end = begin + 1;
            // The whole style must match, so two neighbouring terms in different colours count as
            // separate runs.
            while (end < n && text.chars[end].style == first.style && !IsSpace(text.chars[end].code) &&
                   text.chars[end].code != '\n')
                ++end;
            if (end - begin <= kLongestTerm) {
                // The last character keeps its verdict, so a line may still end right after the
                // term. For a run at 10 to 13, breaks after 10, 11 and 12 are removed and the one
                // after 13 stays.
                for (std::size_t i = begin; i + 1 < end; ++i)
                    if (breaks_[i] == LINEBREAK_ALLOWBREAK) breaks_[i] = LINEBREAK_NOBREAK;
            }
            begin = end;
        }
    }

    // One line from `start`: up to a forced break, or the last break chance before the width runs out.
    Line NextLine(std::size_t start, float size, float maxWidth, bool& cutWord) const {
        const std::size_t n = text_.chars.size();
        float width = 0;
        std::size_t lastChance = std::numeric_limits<std::size_t>::max();
        std::size_t i = start;
        for (; i < n; ++i) {
            const char32_t c = text_.chars[i].code;
            if (c == '\n') break;
            const float advance = emAdvance_[i] * size;
            // The first character is taken even if it is too wide, which guarantees that Break
            // moves forward. Spaces may hang over the edge, since they don't count towards the
            // line's width.
            if (i > start && !IsSpace(c) && width + advance > maxWidth) {
                if (lastChance != std::numeric_limits<std::size_t>::max()) {
                    // Goes back to just after the last allowed break. If the "d" of "ab cd"
                    // overflows, the chance after the space at 2 gives 3, and "cd" starts the next
                    // line.
                    i = lastChance + 1;
                } else {
                    cutWord = true;
                }
                break;
            }
            width += advance;
            if (breaks_[i] == LINEBREAK_ALLOWBREAK) lastChance = i;
        }
        Line line{start, i, 0};
        // The width is summed afresh because the end may have moved back and trailing spaces must
        // not affect alignment.
        std::size_t visibleEnd = i;
        while (visibleEnd > start && IsSpace(text_.chars[visibleEnd - 1].code))
            --visibleEnd;
        for (std::size_t k = start; k < visibleEnd; ++k)
            line.width += emAdvance_[k] * size;
        return line;
    }

    void AddGlyph(TextLayout& out, std::size_t i, glm::vec2 pen, float size) const {
        const RichChar& c = text_.chars[i];
        LaidGlyph g;
        g.glyph = glyphs_[i];
        g.pen = pen;
        g.size = size;
        g.hasColour = c.style.colour.has_value();
        g.colour = c.style.colour.value_or(Colour(1));
        g.link = c.style.link;
        if (c.sprite >= 0) {
            // The layout keeps a bare pointer into the sheet, so the sheet must live as long as
            // the layout. An unknown index draws nothing, though its advance still leaves a gap.
            g.sprite = settings_.sprites ? settings_.sprites->Get(c.sprite) : nullptr;
            if (!g.sprite) return;
            const float height = kSpriteHeightEm * size;
            g.spriteSize = {(emAdvance_[i] - kSpriteGapEm) * size, height};
            g.spriteTop = pen.y + kSpriteDropEm * size - height;
        }
        out.glyphs.push_back(g);
    }

    // Joins touching characters of one link into a single box. Characters of a line receive the
    // same top value, so the exact comparison holds; a link that wraps gets one box per line.
    static void AddLinkSpan(TextLayout& out, int link, float left, float right, float top, float bottom) {
        if (!out.linkBoxes.empty()) {
            LinkBox& last = out.linkBoxes.back();
            if (last.link == link && last.rect.y == top && std::abs(last.rect.Right() - left) < 0.01f) {
                last.rect.width = right - last.rect.x;
                return;
            }
        }
        out.linkBoxes.push_back(LinkBox{link, Rect{left, top, right - left, bottom - top}});
    }

    const RichText& text_;
    const TextSettings& settings_;
    FontLibrary& fonts_;
    std::vector<char> breaks_;
    std::vector<float> emAdvance_;
    std::vector<GlyphInfo> glyphs_;
};

bool Fits(const Pass& pass, glm::vec2 box, bool wrap) {
    constexpr float kSlack = 0.5f;  // rounding in the sums must not reject a text that fits
    if (pass.cutWord) return false;
    if (pass.height > box.y + kSlack) return false;
    // Width decides only when wrapping is off, because wrapped lines are already broken to the box
    // width.
    return wrap || pass.widest <= box.x + kSlack;
}

}  // namespace

void SetDefaultTextLanguage(std::string language) {
    DefaultLanguage& current = TheDefaultLanguage();
    // Setting the same language again leaves the version alone, so cached layouts stay valid.
    if (current.code == language) return;
    current.code = std::move(language);
    ++current.version;
}

const std::string& DefaultTextLanguage() {
    return TheDefaultLanguage().code;
}
std::uint32_t DefaultTextLanguageVersion() {
    return TheDefaultLanguage().version;
}

std::optional<std::string> TextLayout::LinkAt(glm::vec2 localPoint) const {
    // The first box holding the point wins; one whose index lies outside the list of links is
    // passed over.
    for (const auto& box : linkBoxes)
        if (box.rect.Contains(localPoint) && box.link >= 0 && static_cast<std::size_t>(box.link) < links.size())
            return links[static_cast<std::size_t>(box.link)];
    return std::nullopt;
}

TextLayout LayoutText(const RichText& text, const TextSettings& settings, glm::vec2 box, FontLibrary& fonts) {
    Layouter layouter(text, settings, fonts);
    if (!settings.bestFit) {
        const Pass pass = layouter.Break(settings.size, box.x);
        TextLayout out = layouter.Place(pass, settings.size, box);
        out.fits = Fits(pass, box, settings.wrap);
        return out;
    }
    // The largest whole size that fits, found by halving; the smallest size when nothing fits.
    int low = static_cast<int>(std::ceil(std::min(settings.minSize, settings.maxSize)));
    int high = static_cast<int>(std::floor(std::max(settings.minSize, settings.maxSize)));
    // Sizes below 1 are excluded, and a range holding no whole number collapses to one size: 18.2
    // to 18.8 gives 19 and 18, and then just 19.
    low = std::max(low, 1);
    high = std::max(high, low);
    int best = low;
    bool bestFits = false;
    while (low <= high) {
        const int mid = (low + high) / 2;
        // Halving relies on smaller sizes fitting whenever a larger one does. From 18 to 28 with
        // 24 the largest that fits, it tries 23, 26, 24 and 25.
        if (Fits(layouter.Break(static_cast<float>(mid), box.x), box, settings.wrap)) {
            best = mid, bestFits = true;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    const float size = static_cast<float>(best);
    // Broken again because the last size tried need not be the best one.
    TextLayout out = layouter.Place(layouter.Break(size, box.x), size, box);
    out.fits = bestFits;
    return out;
}

TextLayout LayoutText(std::string_view utf8, const TextSettings& settings, glm::vec2 box, FontLibrary& fonts) {
    return LayoutText(ParseRichText(utf8, settings.markup), settings, box, fonts);
}

glm::vec2 MeasureText(std::string_view utf8, const TextSettings& settings, float maxWidth, FontLibrary& fonts) {
    TextSettings plain = settings;
    plain.bestFit = false;
    const RichText text = ParseRichText(utf8, settings.markup);
    Layouter layouter(text, plain, fonts);
    // Passing 0 makes Break put each paragraph on one line. The plain size is measured even when
    // the settings ask for best fit.
    const Pass pass = layouter.Break(settings.size, settings.wrap ? maxWidth : 0);
    return {pass.widest, pass.height};
}

}  // namespace engine
