/*
 * Turns colour words and hex strings into straight RGBA floats. ParseColour picks the route by the
 * first character: hex text is decoded pair by pair, a name is looked up in a fixed table.
 * Whatever cannot be read comes back as nullopt, not as a default colour.
 */
#include "engine/canvas/colour.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

// Gives 0 to 15, or -1 for any other character; the caller tests for that before combining digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedEntry {
    std::string_view name;
    unsigned hex;
};

// Brighter than pure primaries: the text sits on deep slate, where pure blue or red would be hard to read.
constexpr std::array kNamedColours = {
    NamedEntry{"white", 0xFFFFFF},  NamedEntry{"black", 0x000000},  NamedEntry{"yellow", 0xFFD34E},
    NamedEntry{"red", 0xFF5C4D},    NamedEntry{"green", 0x72D672},  NamedEntry{"blue", 0x6FA8FF},
    NamedEntry{"orange", 0xFFA040}, NamedEntry{"purple", 0xC08CFF}, NamedEntry{"grey", 0xA0A4AC},
    NamedEntry{"gray", 0xA0A4AC},   NamedEntry{"cyan", 0x5FE0E6},   NamedEntry{"magenta", 0xF07CE8},
    NamedEntry{"gold", 0xF2B94B},
};

}  // namespace

std::optional<Colour> ParseHexColour(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    std::array<float, 4> channels{1, 1, 1, 1};
    // In "#FF8000" the second pair, 80, gives 8 * 16 + 0 = 128, so green is 128 / 255, about
    // 0.502. Seven characters end the loop after three pairs, and alpha keeps its 1.
    for (std::size_t k = 0; k * 2 + 1 < text.size(); ++k) {
        const int high = HexDigit(text[1 + k * 2]);
        const int low = HexDigit(text[2 + k * 2]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[k] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Colour(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<Colour> NamedColour(std::string_view name) {
    std::string lower(name);
    // The table is in lower case, so "Red" matches too.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& entry : kNamedColours)
        if (entry.name == lower) return Rgb(entry.hex);
    return std::nullopt;
}

std::optional<Colour> ParseColour(std::string_view text) {
    if (!text.empty() && text[0] == '#') return ParseHexColour(text);
    return NamedColour(text);
}

}  // namespace engine
