#pragma once
// The interface's fonts: faces found through fontconfig (Noto Sans for Latin and Cyrillic, Noto Sans CJK for
// Chinese, Japanese and Korean, any installed face as a last resort for a single missing character), glyph
// measurement in em units that needs no window, and glyph pictures rasterised at the exact pixel size they are
// drawn at, packed into atlas pages that the renderer uploads as alpha-only textures.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/assets/image.h"

namespace engine {

// Which face draws a character, and how far it moves the pen (per em of font size).
struct GlyphInfo {
    int face = -1;  // -1: no font has it (nothing is drawn)
    std::uint32_t glyph = 0;
    float advance = 0.5f;
    bool syntheticBold = false;  // no bold face has it: the regular outline is thickened
};

// A rasterised glyph: its atlas region and where it sits relative to the pen on the baseline, in pixels, y down.
struct GlyphImage {
    ImageRef atlas;
    glm::vec2 uvMin{0}, uvMax{0};
    glm::vec2 offset{0};
    glm::vec2 size{0};
    float pixelSize = 0;  // the size it was drawn at (capped for very large text)
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The process's library, with the system fonts loaded on first use.
    static FontLibrary& Shared();

    // Looks up the interface faces through fontconfig; false when not even a Latin face was found.
    bool LoadSystemFonts();
    // Adds a face file to the end of the regular or bold chain; false when FreeType cannot open it.
    bool AddFontFile(const std::string& path, int faceIndex, bool bold);
    bool HasFonts() const;

    GlyphInfo Glyph(char32_t code, bool bold);
    // Vertical metrics of the first face, per em: ascender above and descender below the baseline.
    float Ascender() const;
    float Descender() const;
    float LineHeight() const;

    // The glyph drawn `pixelSize` pixels high; null for glyphs with no face. Empty glyphs (spaces) give an
    // image of size zero.
    const GlyphImage* Raster(const GlyphInfo& glyph, int pixelSize);

    // Drops every atlas page once they pass a limit, so a game that resizes its window often does not grow for
    // ever. Call between frames, never while a draw list that uses the pages is still to be drawn.
    void TrimAtlases();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
