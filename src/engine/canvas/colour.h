#pragma once
// Colours of the interface as straight-alpha RGBA in 0..1, and the names and "#RRGGBB" forms that texts use.
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace engine {

using Colour = glm::vec4;

// "#RRGGBB" or "#RRGGBBAA"; anything else gives nothing.
std::optional<Colour> ParseHexColour(std::string_view text);
// A colour word of the text mark-up ("yellow", "red"...), tuned to read well on the dark interface.
std::optional<Colour> NamedColour(std::string_view name);
// Either form: a leading '#' means hex, otherwise a name.
std::optional<Colour> ParseColour(std::string_view text);

constexpr Colour Rgb(unsigned hex, float alpha = 1.0f) {
    return Colour(static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
                  static_cast<float>(hex & 0xFF) / 255.0f, alpha);
}

}  // namespace engine
