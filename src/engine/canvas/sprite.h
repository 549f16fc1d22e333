#pragma once
// A sprite: a region of a picture with an optional nine-slice border, as the interface draws it. A sheet is a
// numbered list of sprites for the text mark-up's <sprite=N>.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/image.h"

namespace engine {

struct Sprite {
    ImageRef image;
    glm::vec4 region{0, 0, 0, 0};  // x, y, width, height in pixels; zero size: the whole picture
    glm::vec4 border{0, 0, 0, 0};  // nine-slice insets in pixels: left, top, right, bottom

    glm::vec2 PixelSize() const {
        if (region.z > 0 && region.w > 0) return {region.z, region.w};
        return image ? glm::vec2(static_cast<float>(image->width), static_cast<float>(image->height)) : glm::vec2(0);
    }
    // Texture coordinates of a point given in pixels of the region.
    glm::vec2 Uv(glm::vec2 regionPixel) const {
        if (!image || image->width <= 0 || image->height <= 0) return {0, 0};
        return {(region.x + regionPixel.x) / static_cast<float>(image->width),
                (region.y + regionPixel.y) / static_cast<float>(image->height)};
    }
};

using SpriteRef = std::shared_ptr<const Sprite>;

struct SpriteSheet {
    std::vector<Sprite> sprites;
    const Sprite* Get(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < sprites.size()
                   ? &sprites[static_cast<std::size_t>(index)]
                   : nullptr;
    }
};

}  // namespace engine
