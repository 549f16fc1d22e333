/*
 * Opens one window and renderer per test suite and shares them through static members, since
 * starting them for each test would repeat the setup. A failed start is kept as text and reported
 * by every test's SetUp. Tests then draw a scene, read the frame back and sample its pixels.
 */
#pragma once
// An offscreen window and renderer for the tests that draw: SDL's offscreen driver, so no display is needed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace engine {

class OffscreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WindowOptions options;
        options.offscreen = true;
        options.vsync = false;
        std::string error;
        window_ = Window::Open(options, error);
        if (window_) renderer_ = Renderer::Create();
        if (!renderer_) reason_ = error.empty() ? "the renderer could not start" : error;
    }
    static void TearDownTestSuite() {
        // The renderer goes first, while its window still exists and is current.
        if (window_) window_->MakeCurrent();
        renderer_.reset();
        window_.reset();
    }
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so tests can use the renderer
        // unchecked.
        ASSERT_TRUE(renderer_) << reason_;
        window_->MakeCurrent();
    }

    static Renderer& renderer() { return *renderer_; }

    static Image Draw(const RenderScene& scene, glm::ivec2 size) {
        renderer_->Render(scene, size);
        Image frame;
        EXPECT_TRUE(renderer_->ReadFrame(frame));
        return frame;
    }

    static glm::vec4 Pixel(const Image& image, int x, int yFromTop) {
        // Four bytes per pixel, rows from the top: in a 320-wide image, (30, 16) starts at (16 *
        // 320 + 30) * 4 = 20600.
        const std::size_t at = (static_cast<std::size_t>(yFromTop) * image.width + x) * 4;
        return glm::vec4(image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], image.pixels[at + 3]) / 255.0f;
    }

    static inline std::unique_ptr<Window> window_;
    static inline std::unique_ptr<Renderer> renderer_;
    static inline std::string reason_;
};

}  // namespace engine
