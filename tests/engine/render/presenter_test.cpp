#include "engine/render/presenter.h"

#include <gtest/gtest.h>

#include "engine/assets/picture.h"
#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/temp_folder.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

TEST(Presenter, DrawsTheWorldAndSavesTheFrame) {
    WindowOptions options;
    options.offscreen = true;
    options.size = {200, 100};
    std::string error;
    auto presenter = Presenter::Open(options, error);
    ASSERT_TRUE(presenter) << error;
    testing::TempFolder folder;
    {
        LogCapture log;
        EXPECT_FALSE(presenter->SaveFrame(folder / "early.png"));
        EXPECT_TRUE(log.Contains("No frame"));
    }
    World world;
    Object& eye = world.CreateObject("camera");
    eye.AddComponent<Camera>().backgroundColour = {1.0f, 0.0f, 0.0f, 1.0f};
    Input input;
    EXPECT_TRUE(presenter->PumpEvents(input));
    // The world's screen follows the window's drawable, so camera maths and touches agree with the frame.
    EXPECT_EQ(Screen::Size(), glm::vec2(presenter->DrawableSize()));
    presenter->Draw(world, nullptr, {1920.0f, 1080.0f});
    ASSERT_TRUE(presenter->SaveFrame(folder / "frame.png"));
    const ImageRef frame = LoadPictureFile(folder / "frame.png");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width, presenter->DrawableSize().x);
    EXPECT_EQ(frame->pixels[0], 255);
    EXPECT_EQ(frame->pixels[1], 0);

    // Drawn with the world's own interface, the canvases are laid out for this window.
    presenter->Draw(world);
    EXPECT_EQ(ui::CanvasSystem::Current().screenSize(), glm::vec2(presenter->DrawableSize()));
    Image again;
    ASSERT_TRUE(presenter->renderer().ReadFrame(again));
    EXPECT_EQ(again.pixels[0], 255);
}

}  // namespace
}  // namespace engine
