#pragma once
// Pictures from PNG, JPEG or SVG bytes, decoded into RGBA images; and the cache that keeps each decoded
// picture once, by name.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/image.h"
#include "engine/core/ordered_map.h"

namespace engine {

struct PictureSize {
    int width = 0;  // 0 and 0: the picture's own size
    int height = 0;
};

// nullptr when the bytes are not a picture SDL_image can read; `error` and the log then name `name`.
// An SVG is drawn at `size` (its own size when none is given); other pictures keep their size.
ImageRef DecodePicture(std::span<const std::uint8_t> bytes, std::string_view name, PictureSize size = {},
                       std::string* error = nullptr);
ImageRef LoadPictureFile(const std::string& path, PictureSize size = {}, std::string* error = nullptr);

// Decoded pictures by name. A name that fails to load is remembered too, so that it is reported once.
class PictureCache {
public:
    // Finds the picture's bytes by name; the bundle catalog in the game, a folder or a table in tests.
    using Source = std::function<std::vector<std::uint8_t>(std::string_view name)>;

    explicit PictureCache(Source source) : source_(std::move(source)) {}
    // nullptr when the source has no such picture or it cannot be decoded.
    ImageRef Get(std::string_view name, PictureSize size = {});
    void Clear() { pictures_.clear(); }
    std::size_t Size() const { return pictures_.size(); }

private:
    Source source_;
    OrderedMap<std::string, ImageRef> pictures_;
};

}  // namespace engine
