/*
 * Decodes encoded pictures into RGBA images through SDL_image and keeps the results for reuse.
 * File bytes and the cache's source bytes both end in DecodePicture, which reads them through an
 * SDL stream into a surface; ToImage then copies that surface into memory the image owns, so
 * nothing of SDL outlives the call. Failures in loading and decoding pass through Fail, which logs
 * the message, hands it to the caller if asked and yields nullptr.
 */
#include "engine/assets/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

ImageRef Fail(std::string* error, std::string message) {
    Log::Error(message);
    if (error) *error = std::move(message);
    return nullptr;
}

// Copies a surface into an RGBA image, row by row (a surface's rows may be padded).
ImageRef ToImage(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    auto image = std::make_shared<Image>();
    image->width = rgba->w;
    image->height = rgba->h;
    // Rows are packed in the image but not always in the surface: at width 3 and a pitch of 16,
    // row 2 is read from byte 32 and written at byte 24.
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    image->pixels.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image->pixels.data() + rowBytes * static_cast<std::size_t>(y),
                    source + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y), rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    image->version = 1;
    return image;
}

// A size counts once either side is positive: 64 by 0 gives `icon@64x0`, while 0 by 0 and -1 by 0
// both give plain `icon` and share one entry.
std::string CacheKey(std::string_view name, PictureSize size) {
    if (size.width <= 0 && size.height <= 0) return std::string(name);
    return Format("{0}@{1}x{2}", name, size.width, size.height);
}

}  // namespace

ImageRef DecodePicture(std::span<const std::uint8_t> bytes, std::string_view name, PictureSize size,
                       std::string* error) {
    if (bytes.empty()) return Fail(error, Format("Cannot decode the picture [{0}]: it has no bytes", name));
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return Fail(error, Format("Cannot decode the picture [{0}]: it is too large", name));
    }
    // The stream reads `bytes` in place and takes an int length, hence the limit above.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return Fail(error, Format("Cannot decode the picture [{0}]: {1}", name, SDL_GetError()));
    SDL_Surface* surface = nullptr;
    if (IMG_isSVG(stream) && (size.width > 0 || size.height > 0)) {
        surface = IMG_LoadSizedSVG_RW(stream, size.width, size.height);
    } else {
        // The 0 leaves the stream open, so the one close below serves both branches.
        surface = IMG_Load_RW(stream, 0);
    }
    SDL_RWclose(stream);
    if (!surface) return Fail(error, Format("Cannot decode the picture [{0}]: {1}", name, IMG_GetError()));
    ImageRef image = ToImage(surface);
    SDL_FreeSurface(surface);
    if (!image || image->Empty()) {
        return Fail(error, Format("Cannot decode the picture [{0}]: {1}", name, SDL_GetError()));
    }
    return image;
}

ImageRef LoadPictureFile(const std::string& path, PictureSize size, std::string* error) {
    std::string readError;
    const auto bytes = ReadFileBytes(path, &readError);
    if (!bytes) return Fail(error, Format("Cannot load the picture: {0}", readError));
    return DecodePicture(*bytes, path, size, error);
}

ImageRef PictureCache::Get(std::string_view name, PictureSize size) {
    const std::string key = CacheKey(name, size);
    if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;
    ImageRef image;
    const std::vector<std::uint8_t> bytes = source_ ? source_(name) : std::vector<std::uint8_t>{};
    if (bytes.empty()) {
        Log::Error("Cannot find the picture [{0}]", name);
    } else {
        image = DecodePicture(bytes, name, size);
    }
    // A null result is stored as well, so the source is not asked again for this name and size
    // until Clear.
    pictures_.emplace(key, image);
    return image;
}

}  // namespace engine
