/*
 * Checks the way from encoded picture bytes to RGBA pixels. DecodePicture is tried on a tiny PNG
 * and a simple SVG whose pixels are known, then on bytes that are no picture; LoadPictureFile does
 * the same from disk. PictureCache sits on top, fetching bytes by name through a function it is
 * given and keeping the outcome, misses included.
 */
#include "engine/assets/picture.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/log.h"
#include "engine/temp_folder.h"

namespace engine {
namespace {

// A 2x2 PNG: red, green / blue, half-transparent white.
const std::vector<std::uint8_t> kPng = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xB6, 0x0D, 0x24, 0x00, 0x00, 0x00, 0x13, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x0C, 0x81, 0x34, 0x08, 0x34, 0x00, 0x00, 0x49,
    0x49, 0x09, 0x78, 0x28, 0xA0, 0xDB, 0x77, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// A square in a 10x10 view box: left half red, right half transparent.
const std::string kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
                         R"(<rect x="0" y="0" width="5" height="10" fill="#ff0000"/></svg>)";

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::array<std::uint8_t, 4> Pixel(const Image& image, int x, int y) {
    // Rows follow each other without padding, four bytes to a pixel. In a picture 2 wide, pixel
    // (1, 1) starts at (1 * 2 + 1) * 4 = 12. Nothing checks x and y against the size, so callers
    // must stay inside the picture.
    const auto at = static_cast<std::size_t>((y * image.width + x) * 4);
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], image.pixels[at + 3]};
}

TEST(Picture, PngDecodesToRgbaRowsTopFirst) {
    const ImageRef image = DecodePicture(kPng, "test.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(Pixel(*image, 0, 0), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(*image, 1, 0), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(*image, 0, 1), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(*image, 1, 1), (std::array<std::uint8_t, 4>{255, 255, 255, 128}));
}

TEST(Picture, SvgIsDrawnAtTheRequestedSize) {
    const ImageRef own = DecodePicture(Bytes(kSvg), "emblem.svg");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->width, 10);
    // Drawn at 64 instead of 10, the edge between red and transparent moves from x = 5 to x = 32.
    // The samples at 10 and 54 lie well away from it, clear of any smoothing.
    const ImageRef large = DecodePicture(Bytes(kSvg), "emblem.svg", {64, 64});
    ASSERT_TRUE(large);
    EXPECT_EQ(large->width, 64);
    EXPECT_EQ(large->height, 64);
    EXPECT_EQ(Pixel(*large, 10, 32), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    // Only alpha is compared, since the colour of a fully transparent pixel cannot be seen.
    EXPECT_EQ(Pixel(*large, 54, 32)[3], 0);
}

TEST(Picture, BadBytesAreReportedByName) {
    LogCapture log;
    std::string error;
    EXPECT_EQ(DecodePicture(Bytes("not a picture at all"), "cards/fire.png", {}, &error), nullptr);
    EXPECT_NE(error.find("[cards/fire.png]"), std::string::npos) << error;
    auto truncated = kPng;
    // Keeps 40 of the 76 bytes, so the data starts like a PNG but breaks off.
    truncated.resize(40);
    EXPECT_EQ(DecodePicture(truncated, "half.png"), nullptr);
    EXPECT_EQ(DecodePicture({}, "empty.png"), nullptr);
    EXPECT_TRUE(log.Contains("[empty.png]"));
}

TEST(Picture, LoadsFromAFile) {
    testing::TempFolder folder;
    folder.Write("emblem.svg", kSvg);
    const ImageRef image = LoadPictureFile(folder / "emblem.svg", {32, 32});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 32);
    LogCapture log;
    EXPECT_EQ(LoadPictureFile(folder / "missing.svg"), nullptr);
    EXPECT_TRUE(log.Contains("missing.svg"));
}

TEST(PictureCache, DecodesEachNameOnceAndRemembersMisses) {
    int asked = 0;
    PictureCache cache([&](std::string_view name) {
        ++asked;
        // An empty result is how the fetching function says that it has no such picture.
        return name == "red" ? kPng : std::vector<std::uint8_t>{};
    });
    const ImageRef first = cache.Get("red");
    ASSERT_TRUE(first);
    EXPECT_EQ(cache.Get("red"), first);
    EXPECT_EQ(asked, 1);

    LogCapture log;
    EXPECT_EQ(cache.Get("nothing"), nullptr);
    EXPECT_EQ(cache.Get("nothing"), nullptr);
    // One line for two calls: the second Get is answered from the remembered miss.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("[nothing]"));
    cache.Clear();
    // The test still holds first, so its address cannot be used again, and a different pointer
    // proves that the picture was decoded anew.
    EXPECT_NE(cache.Get("red"), first);
}

}  // namespace
}  // namespace engine
