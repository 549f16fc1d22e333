// The boot order with the packed data of the build: data, managers, "gameassets" handed to them, the level scene
// with its battle table; and a data folder without bundles fails with a reason rather than hanging.
#include <gtest/gtest.h>
#include <algorithm>

#include <filesystem>

#include "actors/PublicDataManager.h"
#include "app/ComponentTable.h"
#include "app/GameBoot.h"
#include "data/DataManager.h"
#include "engine/assets/asset_catalog.h"
#include "engine/platform/paths.h"
#include "engine/render/renderers.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"
#include "run/PlayerManager.h"
#include "run/SceneConfigure.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Ticks until the boot has nothing more to do, for at most `frames` frames.
void Boot(engine::World& world, GameBoot& boot, int frames = 60) {
    for (int frame = 0; frame < frames && !boot.Ready() && !boot.Failed(); ++frame) {
        boot.Update();
        world.Tick(kFrame);
    }
}

class GameBootTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool registered = (RegisterComponentTypes(), true);
        (void)registered;
        dataPath_ = engine::Paths::DataPath();
    }
    void TearDown() override {
        engine::Assets::UnmountAll();
        engine::Paths::SetDataPath(dataPath_);
    }
    std::string dataPath_;
};

TEST_F(GameBootTest, ThePackedGameBootsIntoTheFirstLevelWithItsManagers) {
    engine::World world;
    GameBoot boot(world, BootOptions{});
    Boot(world, boot);
    ASSERT_FALSE(boot.Failed()) << boot.error();
    ASSERT_GE(static_cast<int>(boot.stage()), static_cast<int>(GameBoot::Stage::LevelScene));

    // The data: the move card every hero gets each round exists.
    EXPECT_TRUE(boot.data().GetCardById(7091, false));
    // The managers stand in the persistent scene and hold the records of "gameassets".
    ASSERT_TRUE(PublicDataManager::Instance);
    EXPECT_TRUE(PublicDataManager::Instance->itemUseAssetsData);
    EXPECT_TRUE(PublicDataManager::Instance->audioClipData);
    EXPECT_TRUE(world.persistentScene().FindRoot("PlayerManager"));
    // The level scene filed its battle table with the run.
    ASSERT_TRUE(world.FindScene("Scene1"));
    ASSERT_TRUE(PlayerManager::Instance && PlayerManager::Instance->sceneConfigure);
    const auto& layouts = PlayerManager::Instance->sceneConfigure->sceneConf.levelConfs;
    EXPECT_TRUE(std::any_of(layouts.begin(), layouts.end(),
                            [](const LevelConfData& l) { return l.minSetp == LevelConfData::kBoss; }));
    EXPECT_TRUE(world.Service<engine::MaterialLibrary>().Find("tile walk"));
}

TEST_F(GameBootTest, AFolderWithoutTheGamesBundlesFailsWithAReason) {
    const auto empty = std::filesystem::temp_directory_path() / "lanterns-boot-empty";
    std::filesystem::create_directories(empty);
    engine::Paths::SetDataPath(empty.string());
    engine::World world;
    GameBoot boot(world, BootOptions{});
    Boot(world, boot);
    EXPECT_TRUE(boot.Failed());
    EXPECT_FALSE(boot.error().empty());
    std::filesystem::remove_all(empty);
}

}  // namespace
