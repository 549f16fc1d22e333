// The boot order with the packed data of the build: data, managers, every window, "gameassets" handed to the
// managers by the loading window, then the title; a new game's level scene with its battle table; and a data
// folder without bundles fails with a reason rather than hanging.
#include <gtest/gtest.h>
#include <algorithm>

#include <filesystem>

#include "actors/PublicDataManager.h"
#include "actors/controllers/FllowCamera.h"
#include "app/ComponentTable.h"
#include "app/GameBoot.h"
#include "battle/SelectUnitManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/view/HandCardManager.h"
#include "data/DataManager.h"
#include "engine/assets/asset_catalog.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"
#include "run/GameSceneManager.h"
#include "run/PlayerManager.h"
#include "run/SceneConfigure.h"
#include "run/windows/WindowsGaming.h"
#include "run/windows/WindowsStartBattle.h"
#include "ui/front/WindowsStart.h"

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

TEST_F(GameBootTest, ThePackedGameBootsToTheTitleAndANewGameLoadsTheFirstLevel) {
    engine::World world;
    GameBoot boot(world, BootOptions{});
    Boot(world, boot, 120);
    ASSERT_FALSE(boot.Failed()) << boot.error();
    ASSERT_TRUE(boot.Ready());

    // The data: the move card every hero gets each round exists.
    EXPECT_TRUE(boot.data().GetCardById(7091, false));
    // The managers stand in the persistent scene and hold the records of "gameassets", the hero roster too.
    ASSERT_TRUE(PublicDataManager::Instance);
    EXPECT_TRUE(PublicDataManager::Instance->itemUseAssetsData);
    EXPECT_TRUE(PublicDataManager::Instance->audioClipData);
    EXPECT_TRUE(world.persistentScene().FindRoot("PlayerManager"));
    ASSERT_TRUE(PlayerManager::Instance);
    EXPECT_GE(PlayerManager::Instance->selectCharacters.size(), 3u);
    // Every window was built, hidden, and the title is on its way; no level is loaded before a game starts.
    ASSERT_TRUE(WindowsStart::Instance && WindowsStartBattle::Instance && WindowsGaming::Instance);
    EXPECT_FALSE(WindowsGaming::Instance->gameObject().activeInHierarchy());
    for (int frame = 0; frame < 150 && !WindowsStart::Instance->gameObject().activeInHierarchy(); ++frame)
        world.Tick(kFrame);
    EXPECT_TRUE(WindowsStart::Instance->gameObject().activeInHierarchy());
    EXPECT_EQ(world.FindScene("Scene1"), nullptr);
    // The title has its music before any level: the rig with the sources stands in the persistent scene.
    ASSERT_TRUE(FllowCamera::Instance);
    const engine::AudioSource* music = FllowCamera::Instance->bgSource.get();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->clip);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(FllowCamera::Instance->afxSource);
    // So do the battle's managers, which the collection uses from the title.
    for (const char* root : {"Battle", "Hand", "Camera Rig"})
        EXPECT_TRUE(world.persistentScene().FindRoot(root)) << root;
    EXPECT_TRUE(TurnBaseAnalyzeManager::Instance && SelectUnitManager::Instance && HandCardManager::Instance);

    // The first level files its battle table with the run when it loads.
    ASSERT_TRUE(GameSceneManager::Instance);
    bool loaded = false;
    GameSceneManager::Instance->LoadScene("Scene1",
                                          [&](const SceneLoadOperation* ao) { loaded = !ao || !ao->Failed(); });
    for (int frame = 0; frame < 30 && !loaded; ++frame)
        world.Tick(kFrame);
    ASSERT_TRUE(loaded);
    // The level hands its cameras to the rig that outlives it.
    const engine::Scene* level = world.FindScene("Scene1");
    ASSERT_TRUE(level);
    ASSERT_TRUE(FllowCamera::Instance->sceneCamrea && FllowCamera::Instance->cardCamera);
    EXPECT_EQ(&FllowCamera::Instance->sceneCamrea->gameObject(), level->FindRoot(GameSceneManager::kSceneCameraName));
    EXPECT_EQ(&FllowCamera::Instance->cardCamera->gameObject(), level->FindRoot(GameSceneManager::kCardCameraName));
    ASSERT_TRUE(PlayerManager::Instance->sceneConfigure);
    const auto& layouts = PlayerManager::Instance->sceneConfigure->sceneConf.levelConfs;
    EXPECT_TRUE(std::any_of(layouts.begin(), layouts.end(),
                            [](const LevelConfData& l) { return l.minSetp == LevelConfData::kBoss; }));
    EXPECT_TRUE(world.Service<engine::MaterialLibrary>().Find("tile walk"));

    // The next level replaces the first; the managers stay and the rig follows the new level's cameras.
    const engine::Object* firstCamera = &FllowCamera::Instance->sceneCamrea->gameObject();
    loaded = false;
    GameSceneManager::Instance->LoadScene("Scene2",
                                          [&](const SceneLoadOperation* ao) { loaded = !ao || !ao->Failed(); });
    for (int frame = 0; frame < 30 && !loaded; ++frame)
        world.Tick(kFrame);
    ASSERT_TRUE(loaded);
    world.Tick(kFrame);
    EXPECT_EQ(world.FindScene("Scene1"), nullptr);
    EXPECT_TRUE(TurnBaseAnalyzeManager::Instance && SelectUnitManager::Instance && HandCardManager::Instance);
    ASSERT_TRUE(FllowCamera::Instance && FllowCamera::Instance->sceneCamrea);
    EXPECT_NE(&FllowCamera::Instance->sceneCamrea->gameObject(), firstCamera);
    EXPECT_TRUE(FllowCamera::Instance->bgSource);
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
