/*
 * Finds fonts through fontconfig, measures characters with FreeType and draws their shapes into
 * shared atlas pages. Text takes two steps: Glyph resolves a character to a face, a glyph number
 * and an advance in ems, and Raster turns that result into pixels at a given size. Both steps
 * cache their answers, failures included, so the costly searches run once per key until the cache
 * is cleared. Faces are known by their index in one growing vector, which ties the chains and the
 * caches together.
 */
#include "engine/canvas/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_ADVANCES_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

// A page takes 1024 * 1024 * 4 bytes, 4 MiB, so eight pages come to 32 MiB.
constexpr int kAtlasSize = 1024;
// The empty pixel between glyphs keeps filtered sampling from picking up a neighbour's edge.
constexpr int kAtlasPadding = 1;
constexpr int kMaxAtlasPages = 8;
// Glyphs are rasterised at most this many pixels high and stretched beyond; no interface text gets near it.
constexpr int kMaxRasterSize = 256;

// When no face could be loaded at all, text is still measured with these, so layout never divides by zero.
constexpr float kFallbackAscender = 0.9f;
constexpr float kFallbackDescender = 0.25f;
constexpr float kFallbackLineHeight = 1.2f;

// Chains, glyph infos and raster keys refer to a face by its position in Impl::faces, so entries
// are appended and never removed or reordered while the library lives.
struct Face {
    FT_Face face = nullptr;
    std::string path;
    int index = 0;
    bool bold = false;
};

// The pixel size is part of the key because a glyph is drawn anew for each size, and syntheticBold
// because thickened and plain shapes come from the same face and glyph number.
struct RasterKey {
    int face;
    std::uint32_t glyph;
    int pixelSize;
    bool syntheticBold;
    bool operator==(const RasterKey&) const = default;
};

struct RasterKeyHash {
    std::size_t operator()(const RasterKey& k) const {
        std::uint64_t h = static_cast<std::uint64_t>(k.face) * 1000003u;
        h ^= static_cast<std::uint64_t>(k.glyph) * 7919u + static_cast<std::uint64_t>(k.pixelSize) * 131u;
        h ^= k.syntheticBold ? 0x9E3779B97F4A7C15ull : 0;
        return static_cast<std::size_t>(h);
    }
};

// Glyphs fill a page in shelves, left to right and then downwards. The cursor is the top left
// corner of the next free place, and shelfHeight is the tallest glyph on the current shelf, which
// decides where the next shelf starts.
struct AtlasPage {
    std::shared_ptr<Image> image;
    int cursorX = kAtlasPadding, cursorY = kAtlasPadding, shelfHeight = 0;
};

// Returns a copy, since the string fontconfig hands out belongs to the pattern and dies with it.
// `index` selects a face inside a collection file and stays untouched when there is no file.
std::string FontconfigFile(FcPattern* pattern, int& index) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch || !file) return {};
    index = 0;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    return reinterpret_cast<const char*>(file);
}

std::string FontconfigFamily(FcPattern* pattern) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch || !family) return {};
    return reinterpret_cast<const char*>(family);
}

// Matches a family and weight; returns nothing unless the match's family starts with `mustStartWith`.
std::string MatchFamily(const char* family, bool bold, const std::string& mustStartWith, int& index) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    if (match) {
        // fontconfig answers with its nearest font even when the family is not installed, hence
        // the check of the name. An empty prefix accepts any family, as rfind then finds it at
        // position 0.
        if (FontconfigFamily(match).rfind(mustStartWith, 0) == 0) path = FontconfigFile(match, index);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

}  // namespace

struct FontLibrary::Impl {
    FT_Library library = nullptr;
    std::vector<Face> faces;
    // Faces in order of preference: the first that has a character wins, and the first regular
    // face also supplies the line metrics.
    std::vector<int> regularChain, boldChain;
    std::unordered_map<std::uint64_t, GlyphInfo> glyphs;
    std::unordered_map<char32_t, int> fallbackFaces;  // per character: a face found by fontconfig, or -1
    std::unordered_map<RasterKey, GlyphImage, RasterKeyHash> rasters;
    std::vector<AtlasPage> pages;
    bool fontconfigReady = false;

    Impl() {
        if (FT_Init_FreeType(&library) != 0) {
            // A null library makes OpenFace refuse every file, so the chains stay empty and the
            // fallback metrics are used.
            library = nullptr;
            Log::Error("FreeType could not start; text will not be drawn");
        }
    }
    ~Impl() {
        // Faces go before the library: FT_Done_FreeType frees the faces that are still open, so
        // closing them afterwards would touch freed memory.
        for (auto& f : faces)
            FT_Done_Face(f.face);
        if (library) FT_Done_FreeType(library);
    }

    int OpenFace(const std::string& path, int index, bool bold) {
        // The same file and index give back the existing face, so a fallback search that lands on
        // a loaded font does not open it twice.
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (faces[i].path == path && faces[i].index == index) return static_cast<int>(i);
        if (!library) return -1;
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), index, &face) != 0 || !face || !FT_IS_SCALABLE(face)) {
            if (face) FT_Done_Face(face);
            Log::Error("Cannot open the font {0} (face {1})", path, index);
            return -1;
        }
        faces.push_back(Face{face, path, index, bold});
        return static_cast<int>(faces.size() - 1);
    }

    bool EnsureFontconfig() {
        // A failed start is not remembered, so the next call tries again.
        if (!fontconfigReady) fontconfigReady = FcInit() == FcTrue;
        return fontconfigReady;
    }

    // Asks fontconfig for a scalable font that covers one character. The answer is stored per
    // character, -1 included, because a match is slow and a character no font has would otherwise
    // repeat it at each lookup.
    int FallbackFace(char32_t code) {
        if (auto it = fallbackFaces.find(code); it != fallbackFaces.end()) return it->second;
        int found = -1;
        if (EnsureFontconfig()) {
            FcPattern* pattern = FcPatternCreate();
            FcCharSet* charset = FcCharSetCreate();
            FcCharSetAddChar(charset, static_cast<FcChar32>(code));
            FcPatternAddCharSet(pattern, FC_CHARSET, charset);
            FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
            FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result = FcResultNoMatch;
            if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
                FcCharSet* matchSet = nullptr;
                // The match is only the closest font and may lack the character, so its character
                // set is checked before the file is opened.
                if (FcPatternGetCharSet(match, FC_CHARSET, 0, &matchSet) == FcResultMatch &&
                    FcCharSetHasChar(matchSet, static_cast<FcChar32>(code))) {
                    int index = 0;
                    std::string path = FontconfigFile(match, index);
                    if (!path.empty()) found = OpenFace(path, index, false);
                }
                FcPatternDestroy(match);
            }
            // The pattern took its own copy of the set, so both are released here.
            FcCharSetDestroy(charset);
            FcPatternDestroy(pattern);
        }
        // Tests the opened face itself: glyph 0 means that its character map has no entry,
        // whatever fontconfig reported.
        if (found >= 0 && FT_Get_Char_Index(faces[static_cast<std::size_t>(found)].face, code) == 0) found = -1;
        fallbackFaces.emplace(code, found);
        return found;
    }

    GlyphInfo Measure(int faceIndex, std::uint32_t glyph, bool syntheticBold) {
        const FT_Face face = faces[static_cast<std::size_t>(faceIndex)].face;
        FT_Fixed advance = 0;
        // Unscaled advances are in font units and do not depend on the pixel size Rasterise last
        // set on this face. An advance of 600 in a face of 1000 units per em gives 0.6, which the
        // caller multiplies by its text size.
        FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING, &advance);
        const float em = static_cast<float>(face->units_per_EM > 0 ? face->units_per_EM : 1000);
        GlyphInfo info;
        info.face = faceIndex;
        info.glyph = glyph;
        info.advance = static_cast<float>(advance) / em;
        // FreeType's emboldening widens the advance by one 24th of an em.
        if (syntheticBold) info.advance += 1.0f / 24.0f;
        info.syntheticBold = syntheticBold;
        return info;
    }

    // Tries real bold faces first, then regular faces, then the system search. Bold text that ends
    // up on one of the latter two is marked for synthetic thickening, so a character missing from
    // the bold fonts still looks bold.
    GlyphInfo Lookup(char32_t code, bool bold) {
        if (bold)
            for (int f : boldChain)
                if (auto g = FT_Get_Char_Index(faces[static_cast<std::size_t>(f)].face, code))
                    return Measure(f, g, false);
        for (int f : regularChain)
            if (auto g = FT_Get_Char_Index(faces[static_cast<std::size_t>(f)].face, code)) return Measure(f, g, bold);
        if (const int f = FallbackFace(code); f >= 0)
            return Measure(f, FT_Get_Char_Index(faces[static_cast<std::size_t>(f)].face, code), bold);
        // Nobody has it: draw the first face's "missing" box, which is better than a silent gap.
        if (!regularChain.empty()) return Measure(regularChain.front(), 0, bold);
        // Reached only with no regular face loaded and no fallback found.
        return GlyphInfo{};
    }

    // Reserves room for a glyph and reports its page and top left corner. Only the newest page is
    // tried, then one fresh page; gaps left on older pages are not filled. False means the glyph
    // with its padding is larger than a whole page.
    bool Place(int width, int height, int& pageIndex, int& x, int& y) {
        if (width + 2 * kAtlasPadding > kAtlasSize || height + 2 * kAtlasPadding > kAtlasSize) return false;
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (pages.empty() || attempt == 1) {
                AtlasPage page;
                page.image = std::make_shared<Image>();
                page.image->width = kAtlasSize;
                page.image->height = kAtlasSize;
                page.image->pixels.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize * 4, 0);
                pages.push_back(std::move(page));
            }
            AtlasPage& page = pages.back();
            // A glyph 30 wide at cursorX 1000 would need 1031 pixels, so it starts a new shelf:
            // from cursorY 1 with a shelf 40 high, the next one begins at 1 + 40 + 1 = 42.
            if (page.cursorX + width + kAtlasPadding > kAtlasSize) {
                page.cursorX = kAtlasPadding;
                page.cursorY += page.shelfHeight + kAtlasPadding;
                page.shelfHeight = 0;
            }
            if (page.cursorY + height + kAtlasPadding <= kAtlasSize) {
                pageIndex = static_cast<int>(pages.size() - 1);
                x = page.cursorX;
                y = page.cursorY;
                page.cursorX += width + kAtlasPadding;
                // Raised after placing, so a later shelf clears the tallest glyph of this one and
                // not just the last.
                page.shelfHeight = std::max(page.shelfHeight, height);
                return true;
            }
        }
        return false;
    }

    // Draws one glyph and stores the result under its key. The returned pointer stays good while
    // other glyphs are added, as an unordered_map does not move its elements, but ends when
    // TrimAtlases clears the map.
    const GlyphImage* Rasterise(const RasterKey& key) {
        const FT_Face face = faces[static_cast<std::size_t>(key.face)].face;
        GlyphImage out;
        out.pixelSize = static_cast<float>(key.pixelSize);
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(key.pixelSize)) != 0 ||
            FT_Load_Glyph(face, key.glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
            // A glyph that fails is stored without an atlas, so it is not tried again on the next
            // request. Blank glyphs such as a space end up the same way, with a zero bitmap size.
            return &rasters.emplace(key, out).first->second;
        }
        // Thickening works on the outline, so it has to come between loading and rendering;
        // FT_LOAD_NO_BITMAP above ensures that an outline is what was loaded.
        if (key.syntheticBold) FT_GlyphSlot_Embolden(face->glyph);
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return &rasters.emplace(key, out).first->second;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
        int pageIndex = 0, x = 0, y = 0;
        if (width > 0 && height > 0 && Place(width, height, pageIndex, x, y)) {
            Image& image = *pages[static_cast<std::size_t>(pageIndex)].image;
            for (int row = 0; row < height; ++row) {
                // Rows are stepped by pitch, which may differ from the width when FreeType pads
                // them.
                const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                std::uint8_t* target = image.pixels.data() + (static_cast<std::size_t>(y + row) * kAtlasSize + x) * 4;
                for (int col = 0; col < width; ++col) {
                    // White with the coverage in alpha, so multiplying by a vertex colour gives
                    // text of that colour with smooth edges.
                    target[col * 4 + 0] = 255;
                    target[col * 4 + 1] = 255;
                    target[col * 4 + 2] = 255;
                    target[col * 4 + 3] = source[col];
                }
            }
            // The page's pixels changed in place, so the version is what tells a holder of the
            // image that its copy is out of date.
            ++image.version;
            out.atlas = pages[static_cast<std::size_t>(pageIndex)].image;
            out.uvMin = {static_cast<float>(x) / kAtlasSize, static_cast<float>(y) / kAtlasSize};
            out.uvMax = {static_cast<float>(x + width) / kAtlasSize, static_cast<float>(y + height) / kAtlasSize};
            // FreeType counts bitmap_top upwards from the baseline while the atlas rows run down,
            // hence the sign: a top of 20 becomes an offset of -20.
            out.offset = {static_cast<float>(face->glyph->bitmap_left), -static_cast<float>(face->glyph->bitmap_top)};
            out.size = {static_cast<float>(width), static_cast<float>(height)};
        }
        return &rasters.emplace(key, out).first->second;
    }

    FT_Face Primary() const {
        return regularChain.empty() ? nullptr : faces[static_cast<std::size_t>(regularChain.front())].face;
    }
};

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {}
FontLibrary::~FontLibrary() = default;

FontLibrary& FontLibrary::Shared() {
    // Both statics are initialised once, on the first call, so the system fonts are searched a
    // single time even when none are found.
    static FontLibrary library;
    static const bool loaded = library.LoadSystemFonts();
    (void)loaded;
    return library;
}

bool FontLibrary::LoadSystemFonts() {
    if (!impl_->EnsureFontconfig()) {
        Log::Error("fontconfig could not start; text will not be drawn");
        return false;
    }
    struct Wanted {
        const char* family;
        const char* prefix;  // accept only a match of this family, or fontconfig's nearest for the first
    };
    // The empty prefix lets the first entry take whatever fontconfig finds nearest, so some font
    // is used on a system without that family. The second must really be of its family, or the
    // chain would gain an unrelated face.
    const Wanted wanted[] = {{"Noto Sans", ""}, {"Noto Sans CJK JP", "Noto Sans CJK"}};
    for (bool bold : {false, true}) {
        for (const auto& w : wanted) {
            int index = 0;
            const std::string path = MatchFamily(w.family, bold, w.prefix, index);
            if (!path.empty()) AddFontFile(path, index, bold);
        }
    }
    if (!HasFonts()) Log::Error("No font was found for the interface; install fonts-noto-core and fonts-noto-cjk");
    return HasFonts();
}

bool FontLibrary::AddFontFile(const std::string& path, int faceIndex, bool bold) {
    const int face = impl_->OpenFace(path, faceIndex, bold);
    if (face < 0) return false;
    auto& chain = bold ? impl_->boldChain : impl_->regularChain;
    if (std::find(chain.begin(), chain.end(), face) == chain.end()) chain.push_back(face);
    // A new face may now serve characters that were resolved to a fallback or to the missing box.
    // Rasters can stay, because their keys name a face index that has not changed.
    impl_->glyphs.clear();
    return true;
}

bool FontLibrary::HasFonts() const {
    return !impl_->regularChain.empty();
}

GlyphInfo FontLibrary::Glyph(char32_t code, bool bold) {
    // The lowest bit holds the weight: 'A', code 65, has key 130 in regular and 131 in bold.
    const std::uint64_t key = (static_cast<std::uint64_t>(code) << 1) | (bold ? 1u : 0u);
    if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return it->second;
    const GlyphInfo info = impl_->Lookup(code, bold);
    impl_->glyphs.emplace(key, info);
    return info;
}

float FontLibrary::Ascender() const {
    const FT_Face face = impl_->Primary();
    return face ? static_cast<float>(face->ascender) / static_cast<float>(face->units_per_EM) : kFallbackAscender;
}

float FontLibrary::Descender() const {
    const FT_Face face = impl_->Primary();
    // FreeType gives the descender as a negative number below the baseline; here it becomes a
    // positive depth, so -250 of 1000 units is 0.25.
    return face ? -static_cast<float>(face->descender) / static_cast<float>(face->units_per_EM) : kFallbackDescender;
}

float FontLibrary::LineHeight() const {
    const FT_Face face = impl_->Primary();
    return face ? static_cast<float>(face->height) / static_cast<float>(face->units_per_EM) : kFallbackLineHeight;
}

// Null means that the info names no loaded face, as for a character found nowhere. A result
// without an atlas is a different case: the face exists but there is nothing to draw.
const GlyphImage* FontLibrary::Raster(const GlyphInfo& glyph, int pixelSize) {
    if (glyph.face < 0 || static_cast<std::size_t>(glyph.face) >= impl_->faces.size()) return nullptr;
    // A request for 400 pixels is drawn at 256, and the image's pixelSize says 256, so the caller
    // can work out the stretch.
    const RasterKey key{glyph.face, glyph.glyph, std::clamp(pixelSize, 1, kMaxRasterSize), glyph.syntheticBold};
    if (auto it = impl_->rasters.find(key); it != impl_->rasters.end()) return &it->second;
    return impl_->Rasterise(key);
}

// Drops all pages once there are more than eight, instead of picking out old glyphs. Call it only
// when no pointer from Raster is still in use.
void FontLibrary::TrimAtlases() {
    if (static_cast<int>(impl_->pages.size()) <= kMaxAtlasPages) return;
    impl_->pages.clear();
    // Cleared together with the pages, since the stored images carry coordinates into them. The
    // glyph cache stays: it holds only face numbers and advances.
    impl_->rasters.clear();
}

}  // namespace engine
