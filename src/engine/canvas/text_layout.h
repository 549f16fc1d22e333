#pragma once
// Lays rich text out in a box, in canvas units and with no window: line breaking by the Unicode rules (CJK
// between characters, Latin at spaces and after hyphens, a too-long word cut where it must), alignment, line
// spacing, and shrink-to-fit between a smallest and largest size. The result also answers which link lies
// under a point.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/colour.h"
#include "engine/canvas/font_library.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/rich_text.h"
#include "engine/canvas/sprite.h"

namespace engine {

enum class TextAlign : int { Left = 0, Centre = 1, Right = 2 };
enum class TextVerticalAlign : int { Top = 0, Middle = 1, Bottom = 2 };

struct TextSettings {
    float size = 28.0f;
    bool bestFit = false;  // take the largest size in [minSize, maxSize] that fits the box
    float minSize = 18.0f;
    float maxSize = 28.0f;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    float lineSpacing = 1.0f;  // times the font's own line height
    bool wrap = true;
    bool bold = false;
    bool markup = true;
    std::shared_ptr<const SpriteSheet> sprites;  // pictures for <sprite=N>
    std::string language;                        // line-breaking language ("ja", "zh", "ru"...), may be empty

    bool operator==(const TextSettings&) const = default;
};

struct LaidGlyph {
    GlyphInfo glyph;
    glm::vec2 pen{0};  // baseline origin, box-local
    float size = 0;
    Colour colour{1};  // a mark-up colour, when hasColour; otherwise the text's own colour applies
    bool hasColour = false;
    int link = -1;
    const Sprite* sprite = nullptr;  // an inline picture instead of a glyph
    glm::vec2 spriteSize{0};         // the picture's drawn size
    float spriteTop = 0;             // box-local y of its top edge
};

struct LinkBox {
    int link = -1;
    Rect rect;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    std::vector<LinkBox> linkBoxes;
    std::vector<std::string> links;
    float size = 0;       // the font size used
    glm::vec2 extent{0};  // widest line, total height
    int lineCount = 0;
    bool fits = true;  // within the box without cutting a word

    // The id of the link under a box-local point, or nothing.
    std::optional<std::string> LinkAt(glm::vec2 localPoint) const;
};

// The language that line breaking follows for texts that name none ("ja", "zh", "ru"...); the game sets it at
// every language switch. The version moves on at each change, so cached layouts know to break lines again.
void SetDefaultTextLanguage(std::string language);
const std::string& DefaultTextLanguage();
std::uint32_t DefaultTextLanguageVersion();

TextLayout LayoutText(const RichText& text, const TextSettings& settings, glm::vec2 box, FontLibrary& fonts);
TextLayout LayoutText(std::string_view utf8, const TextSettings& settings, glm::vec2 box, FontLibrary& fonts);

// The size text wants: its widest line and its height, wrapped to `maxWidth` when wrapping is on.
glm::vec2 MeasureText(std::string_view utf8, const TextSettings& settings, float maxWidth, FontLibrary& fonts);

}  // namespace engine
