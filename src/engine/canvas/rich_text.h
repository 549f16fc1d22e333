#pragma once
// The interface's text mark-up, turned into styled characters: <b>...</b>, <color=#RRGGBB>/<color=name>
// ...</color>, <sprite=N> (an inline picture) and <link=id>...</link>. Line ends ("\r\n", "\r", "\n") become
// '\n'. A tag that is unknown, malformed or closes nothing is kept as literal text, so an authoring slip shows
// on screen instead of swallowing words.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/colour.h"

namespace engine {

struct RichStyle {
    bool bold = false;
    std::optional<Colour> colour;  // none: the text's own colour
    int link = -1;                 // index into RichText::links

    bool operator==(const RichStyle&) const = default;
};

struct RichChar {
    char32_t code = 0;  // U+FFFC for an inline picture
    int sprite = -1;    // picture index for <sprite=N>
    RichStyle style;
};

struct RichText {
    std::vector<RichChar> chars;
    std::vector<std::string> links;  // ids in order of appearance

    std::u32string Codes() const;
};

inline constexpr char32_t kObjectReplacement = 0xFFFC;

// With `markup` false every character is literal (for player-typed names and the like).
RichText ParseRichText(std::string_view utf8, bool markup = true);

}  // namespace engine
