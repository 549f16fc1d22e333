#pragma once
// A picture in memory: 8-bit RGBA rows, top row first. Textures are made from these by the renderer, which
// re-uploads one whenever its version changes (a glyph atlas grows, say).
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
    std::uint64_t version = 0;         // bump after changing pixels

    bool Empty() const { return width <= 0 || height <= 0; }
};

using ImageRef = std::shared_ptr<const Image>;

}  // namespace engine
