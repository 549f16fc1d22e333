// The first level's battle scene as the packer ships it: a board of tiles the grid can find by name, each on the
// Platform layer with a collider, cameras and a light, the level's palette, and the figures of a layout standing
// on their cells. With LANTERNS_SCENE_SHOTS set, the view of the scene camera is saved as
// shots/scene/Scene1.png in the build folder, to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/ComponentTable.h"
#include "battle/SqGrid.h"
#include "data/AttrConstan.h"
#include "data/Constant.h"
#include "data/GameDataCodec.h"
#include "engine/assets/asset_catalog.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_loader.h"
#include "engine/assets/template.h"
#include "engine/canvas/colour.h"
#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/offscreen_fixture.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_collector.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 10;
constexpr int kHeight = 6;

std::shared_ptr<engine::Bundle> Mounted(const std::string& name) {
    std::string error;
    auto bundle = engine::BundleLoader::Main().Load(engine::Paths::StreamingAddress(name), &error);
    EXPECT_TRUE(bundle) << error;
    if (!bundle) return nullptr;
    engine::Assets::Mount(bundle);
    if (const auto* entry = bundle->Find(game_data::kPaletteDataName)) {
        const auto palette = game_data::DecodePaletteData(entry->bytes, &error);
        EXPECT_TRUE(palette) << error;
        if (palette) palette->ApplyTo(*engine::World::Current());
    }
    return bundle;
}

class BattleScene : public engine::OffscreenTest {
protected:
    void SetUp() override {
        static const bool registered = (RegisterComponentTypes(), true);
        (void)registered;
        gameAssets = Mounted("gameassets");
        level = Mounted("Scenes/Scene1");
        ASSERT_TRUE(gameAssets && level);
        bool done = false;
        engine::BundleLoader::Main().LoadSceneAsync(level, "Scene1",
                                                    [&](engine::Scene* loaded, const std::string& error) {
                                                        EXPECT_TRUE(loaded) << error;
                                                        scene = loaded;
                                                        done = true;
                                                    });
        for (int frame = 0; frame < 3 && !done; ++frame)
            world.Tick(1.0f / 30.0f);
        ASSERT_TRUE(scene);
    }
    void TearDown() override { engine::Assets::UnmountAll(); }

    engine::Object* Root(std::string_view name) const { return scene ? scene->FindRoot(name) : nullptr; }

    engine::World world;
    std::shared_ptr<engine::Bundle> gameAssets;
    std::shared_ptr<engine::Bundle> level;
    engine::Scene* scene = nullptr;
};

TEST_F(BattleScene, EveryCellIsATileOnThePlatformLayerThatTouchesCanHit) {
    engine::Object* grid = Root("Grid");
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->children().size(), static_cast<std::size_t>(kWidth * kHeight + 1));
    const int platform = Constant::NameToLayer(Constant::Layer_Platform);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            SCOPED_TRACE(engine::Format("{0}_{1}", x, y));
            const engine::Object* tile = nullptr;
            for (const engine::Object* child : grid->children())
                if (child->name() == engine::Format("{0}_{1}", x, y)) tile = child;
            ASSERT_TRUE(tile);
            EXPECT_EQ(tile->layer(), platform);
            EXPECT_TRUE(tile->GetComponent<engine::BoxCollider>());
            // Feet stand on the tile's own position: the top of the slab.
            EXPECT_NEAR(tile->transform().position().y, 0.0f, 1e-4f);
        }
    }
    // Neighbouring tiles lie one cell apart along x and z; the grid's first child is its centre point.
    const glm::vec3 a = grid->children()[1]->transform().position();
    const glm::vec3 b = grid->children()[2]->transform().position();
    EXPECT_EQ(grid->children()[1]->name(), "0_0");
    EXPECT_NEAR(b.x - a.x, 1.15f, 1e-4f);
}

// The grid's path preview, a development aid, runs between two of the board's own tiles, corner to corner.
TEST_F(BattleScene, TheGridsPathPreviewRunsFromCornerToCorner) {
    engine::Object* root = Root("Grid");
    ASSERT_TRUE(root);
    const SqGrid* grid = root->GetComponent<SqGrid>();
    ASSERT_TRUE(grid);
    ASSERT_TRUE(grid->startPoint && grid->endPoint);
    EXPECT_EQ(grid->startPoint->name(), "0_0");
    EXPECT_EQ(grid->endPoint->name(), engine::Format("{0}_{1}", kWidth - 1, kHeight - 1));
    const std::size_t before = world.Service<engine::DebugLines>().Count();
    SqGrid::DrawPath();
    // One line a step, at least as many steps as the cells between the corners.
    EXPECT_GE(world.Service<engine::DebugLines>().Count() - before, static_cast<std::size_t>(kWidth - 1 + kHeight - 1));
}

TEST_F(BattleScene, TheSceneCameraSeesTheWholeBoardUnderTheLevelsLight) {
    engine::Object* camera = Root("Main Camera");
    ASSERT_TRUE(camera && camera->GetComponent<engine::Camera>());
    ASSERT_TRUE(Root("Sun"));
    EXPECT_TRUE(world.Service<engine::MaterialLibrary>().Find("forest tile"));
    EXPECT_TRUE(world.Service<engine::MaterialLibrary>().Find("figure glow"));
    EXPECT_TRUE(world.Service<engine::RenderSettings>().fog.enabled);
    // The pictures the records name travel with them: card emblems and portraits, and the layouts' pictures.
    EXPECT_TRUE(gameAssets->Find("icons/shield-bash", "picture"));
    EXPECT_TRUE(level->Find("pictures/layouts/forest_grove.svg", "picture"));

    // The figures and obstacles of the grove's layout on their cells, heroes facing right and enemies left.
    const engine::Object* grid = Root("Grid");
    const auto cell = [&](int x, int y) {
        for (const engine::Object* tile : grid->children())
            if (tile->name() == engine::Format("{0}_{1}", x, y)) return tile->transform().position();
        ADD_FAILURE() << "no tile " << x << "_" << y;
        return glm::vec3(0.0f);
    };
    struct Figure {
        const char* name;
        glm::ivec2 at;
        float facing;
        glm::vec2 size;
    };
    const Figure figures[] = {
        {"shield_bearer", {1, 1}, 90, {1, 1}},  {"archer", {1, 3}, 90, {1, 1}},
        {"mage", {0, 2}, 90, {1, 1}},           {"treant", {7, 2}, -90, {2, 2}},
        {"goblin_raider", {6, 5}, -90, {1, 1}}, {"goblin_archer", {9, 0}, -90, {1, 1}},
        {"Boulder", {4, 2}, 0, {1, 1}},         {"Stump", {3, 5}, 0, {1, 1}},
    };
    const engine::Camera& lens = *camera->GetComponent<engine::Camera>();
    for (const auto& f : figures) {
        auto figure = engine::Assets::Get<engine::Template>(f.name);
        ASSERT_TRUE(figure) << f.name;
        engine::Object* body = figure->Build();
        const glm::vec3 at = (cell(f.at.x, f.at.y) +
                              cell(f.at.x + static_cast<int>(f.size.x) - 1, f.at.y + static_cast<int>(f.size.y) - 1)) *
                             0.5f;
        body->transform().SetPosition(at);
        body->transform().SetEulerAngles({0, f.facing, 0});
        const glm::vec3 screen = lens.WorldToScreenPoint(at + glm::vec3(0, 1, 0));
        EXPECT_GT(screen.x, 0.0f) << f.name;
        EXPECT_LT(screen.x, engine::Screen::Size().x) << f.name;
        EXPECT_GT(screen.y, 0.0f) << f.name;
        EXPECT_LT(screen.y, engine::Screen::Size().y) << f.name;
    }
    world.Tick(1.0f / 30.0f);
    engine::RenderScene frame;
    engine::CollectRenderScene(world, frame);
    const engine::Image image = Draw(frame, {1280, 720});
    if (std::getenv("LANTERNS_SCENE_SHOTS")) {
        const fs::path folder = fs::path("shots") / "scene";
        fs::create_directories(folder);
        EXPECT_TRUE(engine::SavePng(image, (folder / "Scene1.png").string()));
    }
}

}  // namespace
