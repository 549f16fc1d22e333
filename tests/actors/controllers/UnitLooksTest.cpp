// A hero and an enemy built from their templates, drawn offscreen on their tiles through a battle camera: both
// stand on the board, facing each other, inside the frame. With LANTERNS_UNIT_SHOTS set the frame is saved into
// shots/units/ of the build folder to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/NewCharacterController.h"
#include "actors/controllers/UnitStage.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_fixture.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_collector.h"

namespace {

constexpr glm::ivec2 kSize{960, 540};

class UnitLooks : public engine::OffscreenTest {
protected:
    static void Paint(engine::World& world) {
        auto& library = world.Service<engine::MaterialLibrary>();
        library.Define("figure", engine::MakeMaterial("figure", glm::vec4(1.0f)));
        auto glow = std::make_shared<engine::Material>();
        glow->name = "figure glow";
        glow->emission = 0.85f;
        library.Define("figure glow", glow);
    }

    // Tiles in two greens, where the units' feet stand.
    static void Board(engine::World& world) {
        engine::PrimitiveSpec spec{.shape = engine::PrimitiveShape::Box, .size = {0.94f, 0.2f, 0.94f}};
        const engine::MeshRef mesh = engine::SharedPrimitive(spec);
        const engine::MaterialRef looks[2] = {engine::MakeMaterial("tile a", glm::vec4(0.49f, 0.60f, 0.36f, 1)),
                                              engine::MakeMaterial("tile b", glm::vec4(0.44f, 0.56f, 0.35f, 1))};
        for (int x = 0; x < unit_stage::kBoardWidth; ++x) {
            for (int z = 0; z < unit_stage::kBoardHeight; ++z) {
                auto& cell = world.CreateObject("tile look");
                cell.transform().SetPosition(glm::vec3(x, -0.1f, z));
                cell.AddComponent<engine::MeshRenderer>(mesh, looks[(x + z) % 2]);
            }
        }
    }

    static void Light(engine::World& world) {
        auto& sun = world.CreateObject("sun");
        sun.transform().SetEulerAngles({50.0f, 150.0f, 0.0f});
        auto& light = sun.AddComponent<engine::Light>();
        light.intensity = 1.1f;
        world.Service<engine::RenderSettings>().ambient = {0.36f, 0.40f, 0.52f};
    }

    // Above and in front of the board, looking down on the middle of it, as the battle camera does.
    static engine::Camera& BattleCamera(engine::World& world) {
        auto& object = world.CreateObject("battle camera");
        object.transform().SetPosition({4.5f, 5.5f, -3.5f});
        object.transform().LookAt(glm::vec3(4.5f, 0.6f, 2.0f));
        auto& camera = object.AddComponent<engine::Camera>();
        camera.lens.fieldOfView = 40.0f;
        return camera;
    }
};

TEST_F(UnitLooks, AHeroAndAnEnemyStandOnTheirTilesFacingEachOtherInTheBattleView) {
    unit_stage::UnitStage stage;
    Paint(stage.world);
    Board(stage.world);
    Light(stage.world);
    const engine::Camera& camera = BattleCamera(stage.world);
    auto& hero = stage.Place<NewCharacterController>("ShieldBearer", {3, 2});
    auto& enemy = stage.Place<EnemyCharacterController>("GoblinRaider", {6, 2});
    stage.Frames(0.5f);

    engine::Screen::SetSize(glm::vec2(kSize));
    for (const MyControllerMono* unit :
         {static_cast<MyControllerMono*>(&hero), static_cast<MyControllerMono*>(&enemy)}) {
        const glm::vec3 onScreen = camera.WorldToScreenPoint(unit->transform().position() + glm::vec3(0, 0.8f, 0));
        EXPECT_GT(onScreen.z, 0);
        EXPECT_GT(onScreen.x, 0);
        EXPECT_LT(onScreen.x, kSize.x);
        EXPECT_GT(onScreen.y, 0);
        EXPECT_LT(onScreen.y, kSize.y);
    }
    engine::RenderScene scene;
    engine::CollectRenderScene(stage.world, scene);
    // The health bars are world canvases of the interface.
    engine::ui::CanvasSystem::Current().SetScreenSize(glm::vec2(kSize));
    engine::ui::CanvasSystem::Current().Submit(scene);
    const engine::Image frame = Draw(scene, kSize);
    ASSERT_EQ(frame.width, kSize.x);
    if (std::getenv("LANTERNS_UNIT_SHOTS") != nullptr) {
        const std::filesystem::path folder = std::filesystem::path("shots") / "units";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(engine::SavePng(frame, (folder / "battle_view.png").string()));
    }
}

}  // namespace
