/*
 * Paints the default theme's sprites into memory pixel by pixel, so they need no picture files.
 * Boxes come from a signed distance that drives the edge, rim and gradient, and simple shapes come
 * from a coverage function. The theme's colours must be set before its sprites are drawn, because
 * they are baked into the pixels. The finished theme is built once and shared.
 */
#include "engine/canvas/theme.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/glm.hpp>

namespace engine::ui {
namespace {

// Signed distance from a point to a rounded rectangle centred at the origin.
float RoundedBoxDistance(glm::vec2 p, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p) - half + glm::vec2(radius);
    // The first term measures outside the box and the second, which is negative, inside it. With
    // half size 31 and radius 20 the centre gives -11 - 20 = -31.
    return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Filled by position in MakeDefault, so reordering the fields would silently change the sprites.
struct BoxStyle {
    int size = 64;
    float radius = 20;
    float rim = 3;
    Colour top, bottom, rimColour;
    Colour shine{1, 1, 1, 0};  // a soft highlight along the top edge
    float border = 26;         // nine-slice inset in pixels
};

// A nine-sliceable rounded box with a vertical gradient, a rim and an anti-aliased edge.
SpriteRef DrawBox(const BoxStyle& s) {
    auto image = std::make_shared<Image>();
    image->width = image->height = s.size;
    image->pixels.resize(static_cast<std::size_t>(s.size) * s.size * 4);
    // Leaves a one-pixel margin on each side for the soft edge: a 64-pixel box has a half size of
    // 31.
    const glm::vec2 half(static_cast<float>(s.size) * 0.5f - 1.0f);
    for (int y = 0; y < s.size; ++y) {
        for (int x = 0; x < s.size; ++x) {
            const glm::vec2 p = glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) -
                                glm::vec2(static_cast<float>(s.size) * 0.5f);
            const float d = RoundedBoxDistance(p, half, s.radius);
            // Falls from 1 to 0 over one pixel centred on the outline, which smooths the edge.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            const float t = static_cast<float>(y) / static_cast<float>(s.size - 1);
            Colour c = s.top + (s.bottom - s.top) * t;
            // The highlight is strongest in the top row and fades out at 35% of the height, about
            // row 22 of 64.
            const float shine =
                std::clamp(1.0f - static_cast<float>(y) / (static_cast<float>(s.size) * 0.35f), 0.0f, 1.0f);
            c = c + (s.shine - c) * (s.shine.a * shine);
            // With a rim of 3 the mix starts 3.5 pixels inside the outline and is full from 2.5
            // outwards. A rim of 0 still tints the outermost pixel.
            const float rimMix = std::clamp(d + s.rim + 0.5f, 0.0f, 1.0f);
            c = c + (s.rimColour - c) * rimMix;
            std::uint8_t* px = &image->pixels[(static_cast<std::size_t>(y) * s.size + x) * 4];
            px[0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
            px[1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
            px[2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
            // Coverage goes into alpha alone; the colour is not multiplied by it.
            px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(c.a * coverage, 0.0f, 1.0f) * 255));
        }
    }
    image->version = 1;
    auto sprite = std::make_shared<Sprite>();
    sprite->image = image;
    // The inset should be at least the radius plus the one-pixel margin, or the curved corners
    // would stretch: radius 14 needs 15, as the track uses.
    sprite->border = glm::vec4(s.border);
    return sprite;
}

// A picture drawn by a coverage function of the pixel centre in 0..1 square coordinates.
SpriteRef DrawShape(int size, const Colour& colour, const std::function<float(glm::vec2)>& coverage) {
    auto image = std::make_shared<Image>();
    image->width = image->height = size;
    image->pixels.resize(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p{(static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                              (static_cast<float>(y) + 0.5f) / static_cast<float>(size)};
            // The function may return values beyond 0 to 1; clamping here lets shapes pass a plain
            // linear ramp.
            const float a = std::clamp(coverage(p), 0.0f, 1.0f) * colour.a;
            std::uint8_t* px = &image->pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            px[0] = static_cast<std::uint8_t>(std::lround(colour.r * 255));
            px[1] = static_cast<std::uint8_t>(std::lround(colour.g * 255));
            px[2] = static_cast<std::uint8_t>(std::lround(colour.b * 255));
            px[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    }
    image->version = 1;
    auto sprite = std::make_shared<Sprite>();
    sprite->image = image;
    return sprite;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    // Clamping keeps the nearest point between the two ends, giving round caps. The ends must
    // differ, or this divides by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

Theme MakeDefault() {
    Theme theme;
    theme.panelSprite =
        DrawBox({64, 22, 2.5f, theme.panelRaised, theme.panel, theme.goldDeep, Rgb(0xFFFFFF, 0.05f), 26});
    theme.buttonSprite = DrawBox({64, 20, 3, theme.goldLight, theme.gold, theme.goldDeep, Rgb(0xFFFFFF, 0.25f), 26});
    theme.buttonPressed = DrawBox({64, 20, 3, theme.gold, theme.goldDeep, theme.goldDeep, Rgb(0xFFFFFF, 0.0f), 26});
    theme.buttonQuiet = DrawBox({64, 20, 3, theme.panelRaised, theme.slate, theme.gold, Rgb(0xFFFFFF, 0.06f), 26});
    theme.boxSprite = DrawBox({64, 14, 3, theme.slate, theme.panel, theme.gold, Rgb(0xFFFFFF, 0.0f), 20});
    theme.trackSprite = DrawBox({32, 14, 2, theme.slate, theme.panel, theme.edge, Rgb(0xFFFFFF, 0.0f), 15});
    // Has no rim, but its rim colour is white so that the outermost pixels don't darken.
    theme.fillSprite = DrawBox({32, 14, 0, Rgb(0xFFFFFF), Rgb(0xE4E4E4), Rgb(0xFFFFFF), Rgb(0xFFFFFF, 0.0f), 15});
    // One pixel in the shapes' 0 to 1 coordinates; it must match the size of 96 passed to
    // DrawShape.
    const float pixel = 1.0f / 96.0f;
    theme.tickSprite = DrawShape(96, theme.goldLight, [pixel](glm::vec2 p) {
        // Taking the nearer of two strokes that share the point (0.42, 0.74) joins them into one
        // tick.
        const float d = std::min(SegmentDistance(p, {0.2f, 0.52f}, {0.42f, 0.74f}),
                                 SegmentDistance(p, {0.42f, 0.74f}, {0.8f, 0.28f}));
        // Dividing by the pixel size turns distance into pixels, so the stroke reaches 7.2 pixels
        // to each side with a one-pixel soft edge.
        return (0.075f - d) / pixel + 0.5f;
    });
    theme.knobSprite = DrawShape(
        96, Rgb(0xFFFFFF), [pixel](glm::vec2 p) { return (0.46f - glm::length(p - glm::vec2(0.5f))) / pixel + 0.5f; });
    theme.roundSprite = theme.knobSprite;
    return theme;
}

}  // namespace

const Theme& Theme::Default() {
    // Drawn on the first call only; later calls return the same object, so references to it stay
    // valid.
    static const Theme theme = MakeDefault();
    return theme;
}

}  // namespace engine::ui
