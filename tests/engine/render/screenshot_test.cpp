// Renders the battle scene offscreen at the default and a wide window size and saves the frames as PNG files
// (into $LANTERNS_SHOTS, or the build folder's shots/), so that they can be looked at.
#include <cstdlib>
#include <filesystem>

#include "battle_scene.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "offscreen_fixture.h"

namespace engine {
namespace {

std::filesystem::path ShotsFolder() {
    const char* chosen = std::getenv("LANTERNS_SHOTS");
    std::filesystem::path folder = chosen != nullptr ? chosen : "shots";
    std::filesystem::create_directories(folder);
    return folder;
}

class BattleScreenshot : public OffscreenTest, public ::testing::WithParamInterface<glm::ivec2> {};

TEST_P(BattleScreenshot, LitBoardFiguresCardsAndHud) {
    const glm::ivec2 size = GetParam();
    World world;
    testing::BattleScene battle(world, glm::vec2(size));
    // Let the sparks fly a little and the numbers rise.
    for (int i = 0; i < 8; ++i)
        world.Tick(1.0f / 60.0f);
    RenderScene scene;
    battle.Collect(scene);
    LogCapture log;
    const Image frame = Draw(scene, size);
    EXPECT_FALSE(log.Contains("GL driver reported error"));
    const auto path = ShotsFolder() / Format("battle_{0}x{1}.png", size.x, size.y);
    ASSERT_TRUE(SavePng(frame, path.string()));
    EXPECT_LE(renderer().Stats().drawCalls, 150u);
    // The frame is a picture, not a flat fill: the board's middle is lit green, the sky is deep slate.
    glm::vec4 board(0.0f);
    for (int y = size.y * 4 / 10; y < size.y * 6 / 10; ++y) {
        for (int x = size.x * 4 / 10; x < size.x * 6 / 10; ++x)
            board += Pixel(frame, x, y);
    }
    EXPECT_GT(board.g, board.b * 1.1f);
    const glm::vec4 sky = Pixel(frame, size.x / 2, size.y / 10);
    EXPECT_LT(sky.r + sky.g + sky.b, 0.6f);

    // A close look at the heroes' corner of the board: shading, shadows and edges.
    if (size.x != 1280) return;
    battle.sceneCamera().transform().SetPosition({-3.0f, 3.2f, -4.2f});
    battle.sceneCamera().transform().SetEulerAngles({32.0f, 10.0f, 0.0f});
    battle.Collect(scene);
    scene.overlay = nullptr;
    ASSERT_TRUE(SavePng(Draw(scene, size), (ShotsFolder() / "battle_closeup_1280x720.png").string()));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, BattleScreenshot,
                         ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(2400, 1080)));

}  // namespace
}  // namespace engine
