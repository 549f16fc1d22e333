// Level scenes come and go one at a time on top of the persistent scene: the level loaded before is unloaded,
// a scene that stands already is handed back at once, and a missing bundle is reported to the caller.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/assets/bundle_loader.h"
#include "engine/platform/paths.h"
#include "engine/temp_folder.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"
#include "run/GameSceneManager.h"

namespace {

// Five of these frames, the number the tests run for a load, come to a sixth of a second.
constexpr float kFrame = 1.0f / 30.0f;

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Values copied out of the callback, so no test holds on to the operation after the call is over.
struct Loaded {
    bool called = false;
    bool withOperation = false;
    bool failed = false;
    std::string error;
};

// Each test gets two small level bundles in a folder of its own and a world whose loads move only
// when frames are ticked.
struct SceneLoading : ::testing::Test {
    engine::testing::TempFolder folder;
    // Taken while the fixture is constructed, before SetUp replaces the path, so TearDown can
    // restore it.
    std::string dataPath = engine::Paths::DataPath();
    engine::World world;
    GameSceneManager* scenes = nullptr;

    void SetUp() override {
        engine::Paths::SetDataPath(folder.path().string());
        for (const char* name : {"Scene1", "Scene2"}) {
            // The scene inside the bundle carries the same name as the file, and that is the name
            // the tests load and look up.
            const auto bytes = engine::Bundle::Write(
                {{name, "scene", Bytes(R"({"objects": [{"name": "Board"}, {"name": "Camera"}]})")}});
            const auto file = folder.path() / "streaming" / "Scenes" / name;
            std::filesystem::create_directories(file.parent_path());
            // The stream is a temporary that closes at the end of this statement, so the bundle is
            // complete before any load. Binary mode keeps its bytes unchanged.
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        scenes = &engine::CreateObject("GameSceneManager").AddComponent<GameSceneManager>();
    }
    // The data path is process-wide; left as it is, it would send later tests to a deleted folder.
    void TearDown() override { engine::Paths::SetDataPath(dataPath); }

    // The callback keeps a reference, so the Loaded must live until the load has answered. The
    // tests run the frames before theirs goes out of scope.
    GameSceneManager::LoadedAction Into(Loaded& loaded) {
        return [&loaded](const SceneLoadOperation* ao) {
            loaded.called = true;
            // A null operation means that the level already stood and nothing was loaded. A load
            // that failed still passes one, with its error.
            loaded.withOperation = ao != nullptr;
            loaded.failed = ao && ao->Failed();
            loaded.error = ao ? ao->error : std::string();
        };
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Tick(kFrame);
    }
};

TEST_F(SceneLoading, TheNextLevelReplacesTheOneBeforeAndALoadedLevelAnswersAtOnce) {
    Loaded first;
    scenes->LoadScene("Scene1", Into(first));
    Frames(5);
    ASSERT_TRUE(first.called);
    EXPECT_TRUE(first.withOperation);
    EXPECT_FALSE(first.failed) << first.error;
    // Fatal, because the next line uses the scene.
    ASSERT_NE(world.FindScene("Scene1"), nullptr);
    EXPECT_NE(world.FindScene("Scene1")->FindRoot("Board"), nullptr);
    EXPECT_EQ(scenes->loadSceneNames, std::vector<std::string>{"Scene1"});

    Loaded second;
    scenes->LoadScene("Scene2", Into(second));
    Frames(5);
    ASSERT_TRUE(second.called);
    // The first level must be gone from the world itself, not only from the manager's list.
    EXPECT_EQ(world.FindScene("Scene1"), nullptr);
    EXPECT_NE(world.FindScene("Scene2"), nullptr);
    EXPECT_EQ(scenes->loadSceneNames, std::vector<std::string>{"Scene2"});

    // Asking for the level that stands calls back inside the call, with no operation, and loads nothing.
    Loaded again;
    scenes->LoadScene("Scene2", Into(again));
    EXPECT_TRUE(again.called);
    EXPECT_FALSE(again.withOperation);
    EXPECT_EQ(scenes->loadSceneNames, std::vector<std::string>{"Scene2"});
    EXPECT_EQ(world.scenes().size(), 2u) << "the persistent scene and one level";
}

TEST_F(SceneLoading, AMissingLevelIsReportedAsAFailedLoadAndIsNotKept) {
    Loaded missing;
    // SetUp writes bundles for Scene1 and Scene2 only, so this name has no file.
    scenes->LoadScene("Scene9", Into(missing));
    Frames(5);
    ASSERT_TRUE(missing.called);
    EXPECT_TRUE(missing.withOperation);
    EXPECT_TRUE(missing.failed);
    EXPECT_FALSE(missing.error.empty());
    // Were the name kept, the next request for this level could be answered as if it stood.
    EXPECT_TRUE(scenes->loadSceneNames.empty());
}

TEST(AssetsCatalogue, RegeneratingOrdersCategoriesAndEntriesByTheirIds) {
    engine::World world;
    auto& catalogue = engine::CreateObject("Assets").AddComponent<AssetsManager>();
    // Only sets a flag; the sorting happens on the next tick, so the order must be read after it.
    catalogue.regenerate = true;
    // Both levels are in reverse: category 300 before 100, and entry 302 before 301. Sorted, "ui"
    // comes first and "fx" moves to index 1 with 301 at its head.
    catalogue.assetsData.categoryList = {{"fx", "", 300, {{302, "", ""}, {301, "", ""}}}, {"ui", "", 100, {}}};
    world.Tick(kFrame);
    ASSERT_EQ(catalogue.assetsData.categoryList.size(), 2u);
    EXPECT_EQ(catalogue.assetsData.categoryList[0].name, "ui");
    EXPECT_EQ(catalogue.assetsData.categoryList[1].datas[0].assetId, 301);
}

}  // namespace
