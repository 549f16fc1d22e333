/*
 * Runs scene loading through a World instead of calling the loader directly. A request made on
 * BundleLoader::Main() is answered during World::Tick: the scene entry is read from its bundle,
 * its objects are built and woken, and then the callback receives the scene or a message. The last
 * test shows that the loader and the input state belong to the current world, so that pending
 * requests, loaded bundles and touches end with it.
 */
#include <gtest/gtest.h>

#include "engine/assets/bundle.h"
#include "engine/assets/bundle_loader.h"
#include "engine/assets/component_registry.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/paths.h"
#include "engine/temp_folder.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Counts wake-ups, so a test can tell whether the scene's objects woke before the callback.
class Lantern : public ComponentBase<Lantern> {
public:
    // Static, so it counts across objects and tests; the fixture sets it back to zero.
    static inline int woken = 0;
    int brightness = 0;
    void Awake() override { ++woken; }
    BOOST_DESCRIBE_CLASS(Lantern, (), (brightness), (), ())
};

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Holds a world and a bundle made in memory with one good scene, one entry of type scene with a
// faulty body, and one entry that is no scene. The registry is the fixture's own, so tests that
// build a Lantern must pass it along.
class SceneLoadingTest : public ::testing::Test {
protected:
    SceneLoadingTest() {
        registry.Register<Lantern>("Lantern");
        Lantern::woken = 0;
        bundle = Bundle::LoadFromMemory(Bundle::Write({
            {"Scene1", "scene", Bytes(R"({"objects": [{"name": "Board", "components": [{"type": "Lantern",
                                                                      "fields": {"brightness": 3}}]},
                                    {"name": "Camera"}]})")},
            {"Broken", "scene", Bytes(R"({"objects": 5})")},
            {"Notes", "text", Bytes("not a scene")},
        }));
    }

    World world;
    ComponentRegistry registry;
    std::shared_ptr<Bundle> bundle;
};

TEST_F(SceneLoadingTest, ASceneIsBuiltOnTheNextFrameAndWakesBeforeTheCallback) {
    Scene* loaded = nullptr;
    // Starts at -1, a value the counter cannot have, so a callback that did not run cannot pass
    // for one that saw no wake-ups.
    int wokenAtCallback = -1;
    Scene& before = world.activeScene();
    BundleLoader::Main().LoadSceneAsync(
        bundle, "Scene1",
        [&](Scene* scene, const std::string&) {
            loaded = scene;
            // Takes the count at the moment of the callback. Reading it after Tick could not tell
            // whether the object woke before or after.
            wokenAtCallback = Lantern::woken;
        },
        &registry);
    EXPECT_EQ(world.FindScene("Scene1"), nullptr);
    world.Tick(kFrame);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded, world.FindScene("Scene1"));
    ASSERT_EQ(loaded->roots().size(), 2u);
    EXPECT_EQ(loaded->roots()[0]->GetComponent<Lantern>()->brightness, 3);
    EXPECT_EQ(wokenAtCallback, 1);
    EXPECT_EQ(&world.activeScene(), &before) << "loading adds a scene without making it active";
}

TEST_F(SceneLoadingTest, ALoadedSceneIsHandedOverWithoutBuildingAgain) {
    std::vector<Scene*> scenes;
    const auto keep = [&](Scene* scene, const std::string&) { scenes.push_back(scene); };
    // The first request must be finished by a Tick before the second is made, so that the second
    // meets a scene that is already there.
    BundleLoader::Main().LoadSceneAsync(bundle, "Scene1", keep, &registry);
    world.Tick(kFrame);
    BundleLoader::Main().LoadSceneAsync(bundle, "Scene1", keep, &registry);
    world.Tick(kFrame);
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0], scenes[1]);
    EXPECT_EQ(scenes[0]->roots().size(), 2u);
    // Still one wake-up after two requests: the second answer is the same scene, with no second
    // Lantern built.
    EXPECT_EQ(Lantern::woken, 1);
}

TEST_F(SceneLoadingTest, AMissingOrBrokenSceneArrivesAsAMessage) {
    // Notes exists but has the type text, so it is reported like a missing name. Broken is found
    // and fails later, when its content is read as a template. Without a bundle, the message names
    // it as [none].
    const struct {
        const char* scene;
        bool withBundle;
        const char* message;
    } cases[] = {
        {"Scene9", true, "the bundle [bundle in memory] holds no such scene"},
        {"Notes", true, "holds no such scene"},
        {"Broken", true, "Template [Broken]"},
        {"Scene1", false, "the bundle [none]"},
    };
    for (const auto& test : cases) {
        LogCapture log;
        std::string error = "not called";
        // A pointer that is not null and is not followed; it makes the null check below prove that
        // the callback set it.
        Scene* scene = reinterpret_cast<Scene*>(1);
        BundleLoader::Main().LoadSceneAsync(test.withBundle ? bundle : nullptr, test.scene,
                                            [&](Scene* got, const std::string& message) {
                                                scene = got;
                                                error = message;
                                            });
        world.Tick(kFrame);
        EXPECT_EQ(scene, nullptr) << test.scene;
        EXPECT_NE(error.find(test.message), std::string::npos) << test.scene << ": " << error;
        EXPECT_EQ(log.Lines().size(), 1u) << test.scene;
        EXPECT_EQ(world.FindScene(test.scene), nullptr);
    }
}

TEST(WorldFrames, TheWorldAdvancesItsOwnInputAndLoader) {
    testing::TempFolder folder;
    const auto bytes = Bundle::Write({{"HeroData", "record", {1}}});
    folder.Write("gameassets", std::string(bytes.begin(), bytes.end()));
    {
        World world;
        // The touch is held back until the next Tick, as the counts of 0 before and 1 after show.
        Input::Current().TouchDown(2, {5, 5});
        bool loaded = false;
        BundleLoader::Main().LoadAsync(folder / "gameassets",
                                       [&](const auto& bundle, const auto&) { loaded = bundle != nullptr; });
        EXPECT_EQ(Input::Current().touchCount(), 0);
        world.Tick(kFrame);
        EXPECT_EQ(Input::Current().touchCount(), 1);
        EXPECT_TRUE(loaded);
        EXPECT_NE(BundleLoader::Main().Loaded(folder / "gameassets"), nullptr);

        // Left waiting on purpose: the world ends before another Tick could answer it.
        BundleLoader::Main().LoadAsync(folder / "gameassets", [](const auto&, const auto&) {
            ADD_FAILURE() << "a request must not outlive its world";
        });
    }
    // Both worlds use the same entry points, Main() and Current(), so anything left over from the
    // first would show up here.
    World next;
    EXPECT_EQ(Input::Current().touchCount(), 0) << "a new world starts with no touches";
    EXPECT_EQ(BundleLoader::Main().Loaded(folder / "gameassets"), nullptr);
    // If the abandoned request were still queued, this Tick would run its callback and fail the
    // test.
    next.Tick(kFrame);
}

}  // namespace
}  // namespace engine
